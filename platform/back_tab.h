// Shift+Tab as a person types it, with Shift held through the Tab: freeglut on X11 drops that key (it becomes
// ISO_Left_Tab, which has no byte), so a display connection of its own watches the window's key presses for it.
#pragma once

// Starts watching the current GLX window (after the GLUT window is made); nothing on Windows, where GLUT delivers
// Shift+Tab as a Tab with Shift held.
void watchBackTab();
// How many Tabs pressed with Shift arrived since the last call.
int takeBackTabs();
