// The settings panel: Load puts the file name first in the recent files and enables Export; About opens a modal
// dialog whose OK button deletes it.
#include "settings_panel.h"

#include <zvk/zvk.h>

namespace {

// The one instance that the callbacks and every caller of createSettings share.
Settings settings;

void load() {
    const std::string name = settings.file->textString();
    // An empty name leaves both the list and Export as they were.
    if (name.empty()) return;
    std::vector<std::string> items = settings.recent->items;
    // Loading a, then b, gives b, a; a name loaded twice is listed twice.
    items.insert(items.begin(), name);
    settings.recent->setItems(items);
    setEnabled(settings.exporter, true);
}

void openAbout() {
    auto* about = new Panel(0, 0, 0, 0, "About");
    anchorTo(about, Anchor::centre, 0, 0, 26, 11);
    about->addRow(new Label(0, 0, 0, 0, "Settings 1.0"));
    // The pointer is captured by value, since openAbout has returned by the time OK is pressed.
    about->addRow(new Button(0, 0, 0, 0, "OK", [about] { delete about; }));
    setModal(about, true);
}

}  // namespace

Settings& createSettings() {
    // Drops the pointers and export count of an earlier call without deleting its panel, which the
    // caller does beforehand.
    settings = {};
    setInputRules(InputRules::modern);
    settings.panel = new Panel(0, 0, 0, 0, "Settings");
    anchorTo(settings.panel, Anchor::centre, 0, 0, 40, 22);
    // The text passed in is ignored because load reads the field itself, as it must for the Load
    // button.
    settings.file = new TextInput(0, 0, 0, 0, "File:", 24, [](const std::string&) { load(); });
    settings.panel->addRow({{settings.file, 0}, {new Button(0, 0, 0, 0, "Load", load), 8}});
    settings.recent = new ListBox(0, 0, 0, 0, "Recent", nullptr);
    settings.panel->addRow(settings.recent, 7);
    settings.exporter = new Button(0, 0, 0, 0, "Export", [] { ++settings.exports; });
    settings.panel->addRow({{settings.exporter, 0}, {new Button(0, 0, 0, 0, "About", openAbout), 0}});
    setEnabled(settings.exporter, false);
    return settings;
}
