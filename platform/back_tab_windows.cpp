// Shift+Tab on Windows: GLUT delivers it as a Tab with Shift held, so there is nothing to watch.
#include "back_tab.h"

void watchBackTab() {}

int takeBackTabs() { return 0; }
