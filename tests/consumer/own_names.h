// The program's own globals and class that happen to share names with the toolkit's.
#pragma once

// Prints whether the program's own windowWidth, windowHeight and Button kept their values and behaviour.
void reportOwnNames();
