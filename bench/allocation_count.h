// The heap allocations a program makes while a region is open, split by where the code that asked for each lies:
// in one code object (the toolkit's library, or the peer's program with its Dear ImGui) or anywhere else (the GL
// driver and its threads, X, GLUT, the C library). Stand-ins for malloc, its kin and operator new count them.
#pragma once

struct AllocationCount {
    long inside, outside;
};

// Makes the code object that holds the function the inside one, once, before any region.
void countAllocationsOf(const void* function);

// The name of the inside object, as the loader knows it ("" for the program itself).
const char* insideObjectName();

// Opens a region: counts from zero.
void startCountingAllocations();

// Closes it and gives its counts.
AllocationCount stopCountingAllocations();
