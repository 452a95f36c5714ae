// What differs between Linux and Windows for the library and its tests: the keyboard's charset, the environment,
// and where file descriptors (dup, dup2, read, lseek, close) and the null device are found.
#pragma once

#include <fcntl.h>

#include <cstdlib>

#ifdef _WIN32
#include <io.h>
constexpr const char* nullDevice = "NUL";
#else
#include <unistd.h>
constexpr const char* nullDevice = "/dev/null";
#endif

// Sets a variable in this process's environment, for the libraries that read it later.
inline void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

// Makes Xlib deliver keys as Windows-1251 bytes; on Windows GLUT already delivers the ANSI code page's bytes.
inline void useWindows1251Keys() {
#ifndef _WIN32
    setEnvironment("_XKB_CHARSET", "MICROSOFT-CP1251");
#endif
}
