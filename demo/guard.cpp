// The demo's exception handler.
#include "guard.h"

#include <cstdio>

int runGuarded(void (*start)(int*, char**), int* argc, char** argv) {
    try {
        start(argc, argv);
    } catch (...) {
        // The exception's type and message are dropped, then control falls through to return.
        std::fputs("A error detected.\n", stderr);
    }
    return 0;
}
