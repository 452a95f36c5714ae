// Marks the toolkit's public names: exported by its shared library, imported by the programs that use it.
#pragma once

#if defined(_WIN32)
#ifdef zvk_EXPORTS
#define ZVK_API __declspec(dllexport)
#else
#define ZVK_API __declspec(dllimport)
#endif
#else
#define ZVK_API __attribute__((visibility("default")))
#endif

// Public variables. The library binds to its own definitions (-Bsymbolic), so a program must reach them through
// the library's address rather than make a copy of its own (a copy relocation, which GCC otherwise uses even in
// position-independent executables); clang does not copy them in the first place.
#if defined(__has_attribute)
#if __has_attribute(nodirect_extern_access)
#define ZVK_DATA ZVK_API __attribute__((nodirect_extern_access))
#endif
#endif
#ifndef ZVK_DATA
#define ZVK_DATA ZVK_API
#endif
