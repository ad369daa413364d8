#pragma once
// Process-wide set-up that Qt WebEngine needs before the QApplication exists.

namespace platform::web {

// Shares GL contexts and, when the process runs as root or without a GPU, sets the engine's
// documented switches (no sandbox as root, no GPU, no background traffic, no log below fatal unless
// SORIVAN_ENGINE_LOG is set) unless the user set them.
void prepareWebEngine();

} // namespace platform::web
