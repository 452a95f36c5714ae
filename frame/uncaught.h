// What an exception that nobody catches leaves on standard error.
#pragma once

// Installs a terminate handler that writes the text of the exception being thrown, if any (a C string, or what() of
// a standard exception), to standard error, then aborts the program as the default handler does.
void reportUncaughtExceptions();
