// Starts Xvfb with -displayfd, so the server itself picks a free display number.
#include "xvfb.h"

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

Xvfb::Xvfb() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // no server outlives a test process that dies
        dup2(fds[1], 3);
        if (fds[0] != 3) close(fds[0]);
        if (fds[1] != 3) close(fds[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);  // Xvfb reports every display number it finds taken
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1600x1400x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buffer[32];
    std::string number;
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) {
        number.append(buffer, static_cast<size_t>(got));
        if (number.find('\n') != std::string::npos) break;
    }
    close(fds[0]);
    if (pid < 0 || number.empty()) throw std::runtime_error("Xvfb did not start (is it installed?)");
    name = ":" + number.substr(0, number.find('\n'));
    setenv("DISPLAY", name.c_str(), 1);
}

Xvfb::~Xvfb() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}
