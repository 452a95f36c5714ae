// The terminate handler: the text of the uncaught exception on standard error, then abort.
#include "uncaught.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// The toolkit throws C strings ("Invalid argument") and the int 1; a program may throw standard exceptions.
void writeCurrentException() {
    const std::exception_ptr thrown = std::current_exception();
    if (!thrown) return;
    try {
        std::rethrow_exception(thrown);
    } catch (const char* text) {
        std::fprintf(stderr, "Uncaught exception: %s\n", text);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Uncaught exception: %s\n", e.what());
    } catch (int code) {
        std::fprintf(stderr, "Uncaught exception: the int %d\n", code);
    } catch (...) {
        std::fputs("Uncaught exception of an unknown type\n", stderr);
    }
}

[[noreturn]] void reportAndAbort() {
    writeCurrentException();
    std::abort();
}

}  // namespace

void reportUncaughtExceptions() { std::set_terminate(reportAndAbort); }
