// The example game's options window (F3): a panel that moves, resizes and folds, with tabs for the video, the audio
// and the walking keys.
#pragma once

#include <functional>
#include <string>

// What the window hands the game: a line for its log, and the quality the player chose in it.
struct OptionsReports {
    std::function<void(const std::string& line)> log;
    std::function<void(int index)> quality;
};

// Builds the window under the HUD in the window's top-left corner, hidden.
void createOptions(OptionsReports reports);
// Shows the window, or hides it.
void toggleOptions();
// Shows the quality chosen elsewhere in the window's drop-down, without reporting it.
void showQuality(int index);
