// The idle program spawned with the swap counter in LD_PRELOAD, its lines read from its output, its CPU time from
// /proc/PID/stat.
#include "idle_program.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "process.h"
#include "swap_count.h"

namespace {

// What the program has written on standard error, for a failure's message.
std::string errorsOf(int fd) {
    char text[4096];
    pollfd ready{fd, POLLIN, 0};
    const ssize_t got = poll(&ready, 1, 0) > 0 ? read(fd, text, sizeof text) : 0;
    return std::string(text, got > 0 ? static_cast<std::size_t>(got) : 0);
}

}  // namespace

IdleProgram::IdleProgram(const char* program, const char* argument) {
    const Spawned spawned =
        spawnWithPipes({program, argument, "-geometry", "800x600+0+0"}, {"LD_PRELOAD=" SWAP_COUNT_LIBRARY});
    pid = spawned.pid;
    output = spawned.out;
    errors = spawned.err;
    try {
        nextCount();  // written at the first swap
    } catch (...) {
        end();
        throw;
    }
}

IdleProgram::~IdleProgram() { end(); }

void IdleProgram::end() {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    close(output);
    close(errors);
}

double IdleProgram::cpuSeconds() const {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // After the command's closing parenthesis: the state, ten more fields, then utime and stime.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int i = 0; i < 11; ++i) fields >> skipped;
    double user = 0, system = 0;
    if (!(fields >> user >> system)) throw std::runtime_error("no CPU times in " + stat);
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long IdleProgram::frames() {
    kill(pid, SIGUSR1);
    return nextCount();
}

long IdleProgram::nextCount() {
    char buffer[256];
    while (pending.find('\n') == std::string::npos) {
        pollfd ready{output, POLLIN, 0};
        if (poll(&ready, 1, 10000) <= 0) throw std::runtime_error("the idle program wrote no count within 10 s");
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got <= 0) throw std::runtime_error("the idle program ended: " + errorsOf(errors));
        pending.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t end = pending.find('\n');
    const std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    if (line.rfind(swapCountPrefix, 0) != 0) throw std::runtime_error("the idle program wrote: " + line);
    return std::stol(line.substr(sizeof swapCountPrefix - 1));
}
