// The line the preloaded swap counter writes: this prefix, the number of buffer swaps so far, a line feed.
#pragma once

inline constexpr char swapCountPrefix[] = "frames ";
