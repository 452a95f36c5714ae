// The system clipboard against another program, xclip: the text that either one copies, the other pastes.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "numbered_lines.h"
#include "shell_output.h"
#include "toolkit_test.h"
#include "platform/clipboard.h"

namespace {

// A text in UTF-8, and as a reader that asks for STRING gets it: ISO-8859-1, '?' for each character outside it.
struct Text {
    const char* what;
    std::string utf8, latin1;
    bool inLatin1;  // whether every character has its ISO-8859-1 byte, so that the latin1 bytes are the whole text
};

// Under Wine a change shows only in the text read, so no two texts in a row are equal, and the last is not empty.
const Text texts[] = {
    {"ASCII", "Hello, world! 1 + 2 = 3", "Hello, world! 1 + 2 = 3", true},
    {"Latin-1 letters", "café, Größe", "caf\xE9, Gr\xF6\xDF" "e", true},
    {"Russian", "Привет, Ёжик", "??????, ????", false},
    {"empty", "", "", true},
    {"no Windows-1251 byte, past UTF-16's first plane too", "✓ 中文 😀", "? ?? ?", false},
    {"lines and a tab", "one\ntwo\tthree", "one\ntwo\tthree", true},
};

// The frame's timer, through which the clipboard answers other programs while the test waits for one.
void pumpFrame() { glutMainLoopEvent(); }

// A shell command that writes the bytes: printf's octal escapes keep the command line ASCII.
std::string printed(const std::string& bytes) {
    std::string command = "printf '";
    for (const char c : bytes) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(c));
        command += escape;
    }
    return command + "'";
}

std::string xclipReads(const char* target) {
    return shellOutput(std::string("xclip -selection clipboard -o -t ") + target, pumpFrame);
}

// The text read, read again until it is the expected one, for up to 5 s: another program's change reaches this one
// a moment later (xclip takes the selection from the process it leaves in the background; under Wine, Wine's X11
// driver carries each change between the Windows clipboard and the X selection).
template <typename Read>
std::string readUntil(const std::string& expected, Read read) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::string got = read();
    while (got != expected && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the clipboard is left to the others meanwhile
        pumpFrame();
        got = read();
    }
    return got;
}

// xclip stays in the background until another program takes the selection, so its output is not waited for.
void xclipCopies(const std::string& bytes, const char* target) {
    shellOutput(printed(bytes) + " | xclip -selection clipboard -i >/dev/null 2>&1 -t " + target, pumpFrame);
}

class Clipboard : public ToolkitTest {};

TEST_F(Clipboard, PastesWhatAnotherProgramCopied) {
    for (const Text& text : texts) {
        xclipCopies(text.utf8, "UTF8_STRING");
        EXPECT_EQ(readUntil(text.utf8, clipboardText), text.utf8) << text.what;
    }
    // As an older program copies: ISO-8859-1 bytes as STRING, which xclip offers whatever target is asked for.
    for (const Text& text : texts) {
        if (!text.inLatin1) continue;
        xclipCopies(text.latin1, "STRING");
        EXPECT_EQ(readUntil(text.utf8, clipboardText), text.utf8) << text.what << ", copied as STRING";
    }
}

TEST_F(Clipboard, AnotherProgramPastesWhatThisOneCopied) {
    for (const Text& text : texts) {
        setClipboardText(text.utf8);
        EXPECT_EQ(readUntil(text.utf8, [] { return xclipReads("UTF8_STRING"); }), text.utf8) << text.what;
#ifndef _WIN32  // for a Windows program Wine's X11 driver answers, with a '?' for each UTF-16 unit outside Latin-1
        EXPECT_EQ(xclipReads("STRING"), text.latin1) << text.what;
#endif
        EXPECT_EQ(clipboardText(), text.utf8) << text.what << ": this program's own text";
    }
}

// What a reader asks first (a browser, say): the forms the text is offered in; and TEXT, the form that leaves the
// encoding to the owner, in UTF-8.
TEST_F(Clipboard, OffersTheTextInTheFormsItLists) {
#ifdef _WIN32
    GTEST_SKIP() << "for a Windows program Wine's X11 driver, not this module, answers X programs";
#endif
    setClipboardText("Ёжик");
    const std::string targets = "\n" + xclipReads("TARGETS");
    for (const char* target : {"\nUTF8_STRING\n", "\nSTRING\n", "\nTEXT\n"})
        EXPECT_NE(targets.find(target), std::string::npos) << targets;
    EXPECT_EQ(xclipReads("TEXT"), "Ёжик");
}

// A text past the largest request the X server takes (16 MB on Xvfb) goes in pieces (INCR), both ways.
constexpr int largeLines = 840'000;  // 20 MB

TEST_F(Clipboard, PastesALargeTextAnotherProgramCopied) {
    const std::string large = numberedLines(largeLines);
    shellOutput(numberedLinesCommand(largeLines) + " | xclip -selection clipboard -i >/dev/null 2>&1 -t UTF8_STRING",
                pumpFrame);
    EXPECT_TRUE(sameText(readUntil(large, clipboardText), large));
}

TEST_F(Clipboard, AnotherProgramPastesALargeCopy) {
    const std::string large = numberedLines(largeLines);
    setClipboardText(large);
    EXPECT_TRUE(sameText(readUntil(large, [] { return xclipReads("UTF8_STRING"); }), large));
#ifndef _WIN32
    // Each line as STRING: a '?' for each Cyrillic letter, and its number and line feed taken from the UTF-8 one.
    std::string latin1;
    for (std::size_t line = 0; line < large.size(); line += 24)
        latin1 += std::string(4, '?') + "-caf\xE9-" + large.substr(line + 15, 9);
    EXPECT_TRUE(sameText(xclipReads("STRING"), latin1));
#endif
}

}  // namespace
