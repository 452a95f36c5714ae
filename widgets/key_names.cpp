// The names of keys: GLUT's special keys, the bytes of the keys with no character of their own, letters in upper
// case (Latin and Russian, in Windows-1251), and every other byte as its character.
#include "key_names.h"

#include <GL/glut.h>

#include <cstdio>
#include <cstring>

namespace {

struct Named {
    int key;
    const char* name;
};

// freeglut's special keys beyond GLUT's: the keypad's Delete and the modifier keys on their own.
constexpr Named specialNames[] = {
    {GLUT_KEY_LEFT, "Left"},       {GLUT_KEY_UP, "Up"},        {GLUT_KEY_RIGHT, "Right"},
    {GLUT_KEY_DOWN, "Down"},       {GLUT_KEY_PAGE_UP, "Page Up"}, {GLUT_KEY_PAGE_DOWN, "Page Down"},
    {GLUT_KEY_HOME, "Home"},       {GLUT_KEY_END, "End"},      {GLUT_KEY_INSERT, "Insert"},
    {0x6D, "Num Lock"},            {0x6E, "Begin"},            {0x6F, "Delete"},
    {0x70, "Left Shift"},          {0x71, "Right Shift"},      {0x72, "Left Ctrl"},
    {0x73, "Right Ctrl"},          {0x74, "Left Alt"},         {0x75, "Right Alt"},
};

// The bytes GLUT delivers for keys that type no character.
constexpr Named byteNames[] = {
    {8, "Backspace"}, {9, "Tab"}, {13, "Enter"}, {27, "Esc"}, {' ', "Space"}, {127, "Delete"},
};

KeyName named(const char* name) {
    KeyName result{};
    result.length = static_cast<int>(std::strlen(name));
    std::memcpy(result.bytes, name, static_cast<std::size_t>(result.length));
    return result;
}

template <std::size_t n>
const char* find(const Named (&table)[n], int key) {
    for (const Named& entry : table)
        if (entry.key == key) return entry.name;
    return nullptr;
}

// A letter in upper case: Latin, and Russian in Windows-1251 (а to я are 0xE0 to 0xFF, ё is 0xB8).
unsigned char upper(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') return static_cast<unsigned char>(byte - 'a' + 'A');
    if (byte >= 0xE0) return static_cast<unsigned char>(byte - 0x20);
    if (byte == 0xB8) return 0xA8;
    return byte;
}

KeyName specialName(int key) {
    if (key >= GLUT_KEY_F1 && key <= GLUT_KEY_F12) {
        KeyName result{};
        result.length = std::snprintf(result.bytes, sizeof result.bytes, "F%d", key);
        return result;
    }
    if (const char* name = find(specialNames, key)) return named(name);
    KeyName result{};
    result.length = std::snprintf(result.bytes, sizeof result.bytes, "Key %d", key);
    return result;
}

KeyName byteName(int key) {
    if (const char* name = find(byteNames, key)) return named(name);
    KeyName result{};
    // Ctrl with a letter delivers the letter's control byte.
    if (key >= 1 && key <= 26) {
        result.length = std::snprintf(result.bytes, sizeof result.bytes, "Ctrl+%c", 'A' + key - 1);
        return result;
    }
    result.bytes[0] = static_cast<char>(upper(static_cast<unsigned char>(key)));
    result.length = 1;
    return result;
}

}  // namespace

KeyName keyName(int key, bool special) {
    if (key < 0) return KeyName{};
    return special ? specialName(key) : byteName(key);
}
