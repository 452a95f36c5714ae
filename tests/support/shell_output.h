// Running a shell command beside a test program, on Linux and from a Windows program under Wine alike.
#pragma once

#include <functional>
#include <string>

// Runs the command with /bin/sh, its standard error joined to its standard output, and returns that output once the
// shell is done with it, calling idle() over and over while it waits. Gives up after 10 s, and the output says so.
// Keep the command ASCII and free of double quotes: under Wine it travels on a Windows command line.
std::string shellOutput(const std::string& command, const std::function<void()>& idle);
