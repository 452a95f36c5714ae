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

// The toolkit's public variables are references to storage inside the library. The library binds to its own
// definitions, so that a program's own global of the same name never takes their place; a plain variable would
// then split in two wherever a program copies it (a copy relocation, which GCC makes even in position-independent
// executables), while a reference copied that way still leads to the library's storage.
