// Marks the library's internal names that its own tests, fuzzers and benchmark reach: exported by the shared
// library like the public names, but declared in no installed header.
#pragma once

#include <zvk/api.h>

#define ZVK_INTERNAL ZVK_API
