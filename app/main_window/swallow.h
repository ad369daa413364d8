#pragma once
// The window's handlers go on with their next step when a step fails, and report nothing.

namespace app {

template <typename Step>
void swallowFailure(Step&& step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace app
