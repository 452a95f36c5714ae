// The demo's menu: one control of each kind, reporting what the user does on standard output.
#pragma once

#include <ctime>
#include <string>

// Creates the menu's six controls in drawing and Tab order, and the list box's items.
void createMenu();

void reportButton();
void reportTyping(const std::string& text);
void reportChoice(const std::string& item);
// The local time as "Sun Nov 08 14:05:09 2009\n", English names and a zero-padded day whatever the locale.
std::string timeStamp(std::time_t now = std::time(nullptr));
