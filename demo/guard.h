// The demo's one exception handler around its whole run.
#pragma once

// Runs start; any exception that escapes it is reported as "A error detected.\n" on standard error.
// Returns the process's exit status, 0 on every path.
int runGuarded(void (*start)(int* argc, char** argv), int* argc, char** argv);
