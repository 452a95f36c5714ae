// Calling a control's callback safely: the callback may delete or hide any control, the one calling it included.
#pragma once

// Calls the callback, if it is set, through a copy of it and of its arguments, so that neither dies with the
// control while the call runs.
template <typename Callback, typename... Args>
void callBack(const Callback& callback, Args... args) {
    if (!callback) return;
    const Callback copy = callback;
    copy(args...);
}
