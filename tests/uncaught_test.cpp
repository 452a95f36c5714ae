// An exception that nobody catches, in a program of its own: its text on standard error, then an abnormal end.
#include <gtest/gtest.h>

#include <string>

#include "shell_output.h"
#include "xvfb.h"

namespace {

TEST(Uncaught, AnExceptionNobodyCatchesWritesItsTextAndTheProgramAborts) {
    const Xvfb server;  // for the program's window
    struct Case { const char* when; const char* text; } cases[] = {
        {"startup", "Invalid argument"},   // a bad placement before the main loop
        {"callback", "Invalid argument"},  // the same inside the display callback, through GLUT's own frames
        {"standard", "a standard exception"},
    };
    for (const Case& k : cases) {
        const std::string output = shellOutput(std::string(UNCAUGHT_PROGRAM) + " " + k.when + "; echo status $?", [] {});
        EXPECT_NE(output.find(std::string("Uncaught exception: ") + k.text + "\n"), std::string::npos) << k.when << ": " << output;
        EXPECT_NE(output.find("status 134"), std::string::npos) << k.when << ": aborted (SIGABRT), " << output;
    }
}

}  // namespace
