// The registry's and the input unit's invariants, which every fuzz target of the controls checks after each event.
#pragma once

// Aborts with the message on stderr unless `holds`.
void require(bool holds, const char* what);
// The drawing order holds every registered control once, the focus, highlight, capture and claim rest on registered,
// shown, reachable controls, and every child draws after its panel and is once among its children.
void checkRegistry();
