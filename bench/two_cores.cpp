// Re-running the bench pinned to two cores, and its rows passed back as tab-separated lines on its standard output.
#include "two_cores.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

#include "process.h"

namespace {

// Reads until every write end of the pipe is closed or a read fails, then closes the descriptor
// itself, so the caller must not.
std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    close(fd);
    return text;
}

// This program's own file.
std::string thisProgram() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink cuts a long path short without an error, so a completely filled buffer counts as
    // failure; it adds no terminator either, hence the explicit length below.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) throw std::runtime_error("cannot find this program");
    return std::string(path, static_cast<std::size_t>(length));
}

}  // namespace

void pinToTwoCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(0, &cores);
    CPU_SET(1, &cores);
    // Pid 0 means the calling thread: threads already running keep their old mask, so pin before
    // starting any.
    if (sched_setaffinity(0, sizeof cores, &cores) != 0) throw std::runtime_error("cannot pin to cores 0 and 1");
}

std::vector<Row> twoCoreRows() {
    const Spawned run = spawnWithPipes({thisProgram(), "two-cores"}, {});
    const std::string output = readAll(run.out);
    const std::string errors = readAll(run.err);
    int status = 0;
    // Reaping follows the reading, since a child blocked on a full pipe would never exit.
    waitpid(run.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the two-core run failed: " + errors);
    std::vector<Row> rows;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string mark;
        Row row;
        // Lines without the "row" mark or lacking a value are skipped, so other output can share
        // the stream.
        if (!std::getline(fields, mark, '\t') || mark != "row" || !std::getline(fields, row.figure, '\t') ||
            !std::getline(fields, row.value, '\t'))
            continue;
        std::getline(fields, row.detail);  // may be empty
        rows.push_back(row);
    }
    if (rows.empty()) throw std::runtime_error("the two-core run sent no figures");
    return rows;
}

void sendRows(const std::vector<Row>& rows) {
    // Fields go out unescaped: a tab inside figure or value would shift the later fields, and a
    // line feed would split the row.
    for (const Row& row : rows)
        std::printf("row\t%s\t%s\t%s\n", row.figure.c_str(), row.value.c_str(), row.detail.c_str());
}
