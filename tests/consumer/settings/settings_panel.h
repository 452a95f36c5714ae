// A program's settings panel: a file name and Load in one row, the recent files, Export (enabled once something is
// loaded) and About, whose dialog is modal.
#pragma once

class Button;
class ListBox;
class Panel;
class TextInput;

struct Settings {
    Panel* panel = nullptr;
    TextInput* file = nullptr;
    ListBox* recent = nullptr;
    Button* exporter = nullptr;
    int exports = 0;  // times Export ran
};

// Builds the panel, under the modern input rules, in the middle of the window.
Settings& createSettings();
