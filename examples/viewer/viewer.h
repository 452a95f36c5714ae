// The viewer's screens and scene, started in the toolkit's window that initFrame made: its program and its
// in-process tests share them.
#pragma once

// Under the modern rules and on-demand drawing: the terrain, the hooks and the settings panel.
void startViewer();
