#pragma once

#include <string>

namespace platform {

/// Shows a small window with the message and an OK button, and waits until it is pressed. Without a display to show it
/// on, it does nothing at once.
void ShowMessageWindow(const std::string& title, const std::string& message);

} // namespace platform
