// The demo's menu: one control of each kind, reporting what the user does on standard output.
#pragma once

void createMenu();
