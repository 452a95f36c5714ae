// Under Wine a Windows program starts a Unix one by its path on drive Z:, but Wine hands it no Windows pipe as its
// output and returns no handle to wait on: the shell writes into a file under TMPDIR and renames it when done.
#include "shell_output.h"

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// A file name of its own for each command of this process, as a Unix path.
std::string outputPath() {
    static int commands = 0;
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder && *folder ? folder : "/tmp") + "/shell-output-" + std::to_string(GetCurrentProcessId()) +
           "-" + std::to_string(++commands);
}

bool startShell(const std::string& command, const std::string& path) {
    std::string line = "Z:\\bin\\sh -c \"exec >'" + path + ".part' 2>&1; " + command + "; mv '" + path + ".part' '" +
                       path + "'\"";
    STARTUPINFOA start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION process{};
    return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process);
}

}  // namespace

std::string shellOutput(const std::string& command, const std::function<void()>& idle) {
    const std::string path = outputPath(), done = "Z:" + path;
    if (!startShell(command, path)) return "cannot start /bin/sh";
    for (int waits = 0; GetFileAttributesA(done.c_str()) == INVALID_FILE_ATTRIBUTES; ++waits) {
        if (waits == 1000) return "[no end after 10 s]";
        Sleep(10);
        idle();
    }
    std::ifstream file(done, std::ios::binary);
    std::string output{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    file.close();
    DeleteFileA(done.c_str());
    return output;
}
