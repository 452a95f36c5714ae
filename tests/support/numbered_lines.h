// Large texts for the clipboard's tests: numbered lines with Latin-1 and Cyrillic letters, made here or by a shell.
#pragma once

#include <gtest/gtest.h>

#include <string>

// Lines "Ёжик-café-00000001" on, in UTF-8, 24 bytes each with their line feed.
std::string numberedLines(int count);

// A shell command that writes the same lines to its standard output (ASCII, without double quotes).
std::string numberedLinesCommand(int count);

// Equal texts, or their sizes and the first byte where they part (a large text is not printed).
testing::AssertionResult sameText(const std::string& got, const std::string& expected);
