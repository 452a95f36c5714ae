// The red, green and blue scales and biases of GL's pixel transfer, through which a luminance image comes out in a
// colour: taken as found, tinted, and given back.
#pragma once

#include "commands.h"

class PixelTransfer {
public:
    // Reads the scales and biases in force.
    PixelTransfer();
    // Gives them back.
    ~PixelTransfer();
    PixelTransfer(const PixelTransfer&) = delete;
    PixelTransfer& operator=(const PixelTransfer&) = delete;

    // Makes a luminance value v come out as v times the colour (inverted: 1 - v times it) and then through the
    // transfer as found; red, green and blue only. White, not inverted, is the transfer as found.
    void tint(const Colour& colour, bool inverted);

private:
    float scales[3], biases[3];  // as found
    Colour tinted;               // the colour set last
    bool inverted;               // whether inverted, last
};
