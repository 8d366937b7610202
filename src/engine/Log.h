#pragma once

#include <fmt/core.h>
#include <functional>
#include <string_view>

/// The debug log, written to standard error. A line below the set level costs nothing to format.
namespace engine::log {

enum class Level { Info, Warning, Error, Off };

using Listener = std::function<void(Level, std::string_view)>;

void SetLevel(Level level);
/// Sends lines to the listener in place of standard error; an empty listener undoes that.
void Redirect(Listener listener);
bool IsOn(Level level);
void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (IsOn(Level::Info)) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace engine::log
