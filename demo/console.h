// What differs between Linux and Windows for the demo's console: local time and binary output.
#pragma once

#include <cstdio>
#include <ctime>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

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
