// A file of the program's that never includes the toolkit's headers and defines names the toolkit also uses.
#include "own_names.h"

#include <cstdio>

int windowWidth = 12345;
int windowHeight = 54321;

// A class of the program's own with the toolkit's class name and virtual functions.
class Button {
public:
    virtual ~Button() = default;
    virtual int id() const { return 7; }
};

void reportOwnNames() {
    const Button* button = new Button;
    const bool kept = windowWidth == 12345 && windowHeight == 54321 && button->id() == 7;
    delete button;
    std::printf("own names %s\n", kept ? "kept" : "overwritten");
}
