// Preloaded into the programs whose idle cost the bench measures: counts their buffer swaps and writes the count on
// standard output as "frames N" after the first swap and whenever the process gets SIGUSR1.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

#include "swap_count.h"

namespace {

std::atomic<unsigned long> swaps{0};  // buffer swaps so far; read by the handler on whichever thread it runs

// The count as one line in one write, with nothing a signal handler may not call.
void reportSwaps(int) {
    const int savedErrno = errno;
    char digits[24];
    int length = 0;
    for (unsigned long n = swaps.load(); length == 0 || n > 0; n /= 10) digits[length++] = static_cast<char>('0' + n % 10);
    char line[sizeof swapCountPrefix + sizeof digits];
    int size = 0;
    for (const char* c = swapCountPrefix; *c; ++c) line[size++] = *c;
    while (length > 0) line[size++] = digits[--length];
    line[size++] = '\n';
    const ssize_t written = write(STDOUT_FILENO, line, static_cast<std::size_t>(size));  // a pipe takes it whole
    static_cast<void>(written);
    errno = savedErrno;
}

// Installed as the library loads, before the program's main.
__attribute__((constructor)) void installReport() {
    struct sigaction action {};
    action.sa_handler = reportSwaps;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
}

}  // namespace

extern "C" void glutSwapBuffers() {
    static const auto real = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "glutSwapBuffers"));
    real();
    if (swaps.fetch_add(1) == 0) reportSwaps(0);  // the window is up
}
