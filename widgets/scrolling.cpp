// Scrolling by whole lines: the steps of keys, wheel notches and presses on the arrow cells.
#include "scrolling.h"

#include <GL/glut.h>

int scrolled(int position, int step, int last) {
    if (step < 0 && position > 0) return position - 1;
    if (step > 0 && position < last) return position + 1;
    return position;
}

int keyStep(int key) {
    if (key == GLUT_KEY_UP || key == GLUT_KEY_PAGE_UP) return -1;
    if (key == GLUT_KEY_DOWN || key == GLUT_KEY_PAGE_DOWN) return 1;
    return 0;
}

int wheelStep(int lines) { return lines > 0 ? 1 : lines < 0 ? -1 : 0; }

int pressedOnArrows(int position, int last, const Rect& upArrow, const Rect& downArrow, float x, float y) {
    if (upArrow.contains(x, y)) position = scrolled(position, -1, last);
    if (downArrow.contains(x, y)) position = scrolled(position, 1, last);
    return position;
}
