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
