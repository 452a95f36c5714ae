// The demo's menu controls and their report lines.
#include "menu.h"

void createMenu() {}
