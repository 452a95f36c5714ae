// What differs between Linux and Windows, in one place: the keyboard's charset, the environment, local time, binary
// output, and where file descriptors (dup, dup2, read, lseek, close) and the null device are found.
#pragma once

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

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

// The calendar time as local time.
inline std::tm localTime(std::time_t now) {
    std::tm t{};
#ifdef _WIN32
    localtime_s(&t, &now);
#else
    localtime_r(&now, &t);
#endif
    return t;
}

// Writes standard output byte for byte: in Windows's text mode every line feed would gain a carriage return.
inline void useBinaryStdout() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}
