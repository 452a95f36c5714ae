// The log's figures: a text view following a log of 5,000 and 50,000 characters, drawn by the toolkit and the peer.
#pragma once

// Measures the log at each size against the peer, in the toolkit's 1280x1024 window with no other control, and
// prints each size's overlay times, ratio and glyphs, then which targets the run met.
void printLog(bool twoCores);
