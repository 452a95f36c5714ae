// The names a key binder shows for keys: "W", "F5", "Left", "Space", a byte with no name as its character.
#pragma once

#include "../zvk_internal.h"

// A key's name in Windows-1251 bytes, held in place so that drawing it allocates nothing.
struct KeyName {
    char bytes[16];
    int length;
};

// The name of a byte key or of GLUT's special key; an empty name for a key below 0.
ZVK_INTERNAL KeyName keyName(int key, bool special);
