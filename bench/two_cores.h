// The menu's figures on two cores: the bench program run again, pinned to cores 0 and 1, on an Xvfb of its own.
#pragma once

#include <vector>

#include "row.h"

// Pins this process, and every thread and process it starts from now on, to cores 0 and 1, as taskset -c 0,1 does.
void pinToTwoCores();

// Runs this program again with the argument "two-cores" and returns the rows that run sends.
std::vector<Row> twoCoreRows();

// Sends the rows to the run that started this one: a line each, after "row", the fields split by tabs.
void sendRows(const std::vector<Row>& rows);
