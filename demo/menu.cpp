// The demo's menu controls and their report lines.
#include "menu.h"

#include <cstdio>
#include <iostream>

#include <zvk/text/cp1251.h>
#include <zvk/widgets/button.h>
#include <zvk/widgets/list_box.h>
#include <zvk/widgets/slider.h>
#include <zvk/widgets/text_input.h>
#include <zvk/widgets/text_view.h>

#include "console.h"

namespace {

constexpr auto newGame = cp1251("Новая игра");
constexpr auto quit = cp1251("Выход");
constexpr auto namePrompt = cp1251("Введите ваше имя:");
constexpr auto missionText = cp1251(
    "Эта миссия особенно сложная. Вы в составе группы из 3457 человек должны уничтожить злобного монстра.\n"
    "Будьте внимательны монстр не собирается сдаваться.");
// Checked at compile time: one byte per character puts the line feed after the 100 bytes of the
// first line, and 100 + 1 + 50 makes 151. Editing the text means updating both numbers.
static_assert(missionText.size == 151 && missionText.bytes[100] == '\n');

}  // namespace

void createMenu() {
    const std::string mission = missionText.str();
    new Button(0.25f, 0.5f, 0.5f, 0.2f, newGame.c_str(), reportButton);
    new Button(0.25f, 0.8f, 0.5f, 0.2f, quit.c_str(), reportButton);
    // The null callback means this slider has no report function, unlike the buttons, the input
    // and the list.
    new Slider(0, 0.25f, 0.2f, 0.2f, mission, nullptr);
    new TextView(0, 0.7f, 0.2f, 0.3f, mission);
    new TextInput(0.75f, 0, 0.25f, 0.1f, namePrompt.str(), 20, reportTyping);
    ListBox* list = new ListBox(0.75f, 0.6f, 0.25f, 0.4f, "My list box", reportChoice);
    list->addItem("first");
    list->addItem("second");
    list->addItem("The 3");
}

// No line feed is added here because timeStamp already ends with one.
void reportButton() { std::cout << "Button pressed " << timeStamp(); }

// Passing c_str() ends the output at the first zero byte, should the text hold one.
void reportTyping(const std::string& text) { std::cout << "End of typing: " << text.c_str() << "\n"; }

void reportChoice(const std::string& item) { std::cout << "Your choose: " << item.c_str() << std::endl; }

std::string timeStamp(std::time_t now) {
    static const char days[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm t = localTime(now);
    // A four-digit year needs 25 characters and the terminator, so 26 of the 32 bytes; snprintf
    // would cut anything longer.
    char text[32];
    // tm counts months from 0 and years from 1900: tm_wday 0, tm_mon 10, tm_mday 8 and tm_year 109
    // give "Sun Nov 08" and 2009.
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d\n", days[t.tm_wday], months[t.tm_mon], t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec, t.tm_year + 1900);
    return text;
}
