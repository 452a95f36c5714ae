// The program around the settings panel.
#include <zvk/zvk.h>

#include "settings_panel.h"

int main(int argc, char** argv) {
    initFrame("Settings", &argc, argv);
    createSettings();
    runFrame();
}
