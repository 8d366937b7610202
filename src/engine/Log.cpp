/*
 * Filters each line by one level shared by the whole program, formats it once, and hands it either
 * to the listener or to standard error.
 */
#include "engine/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::log {
namespace {

Level lowestLevel = Level::Warning;
Listener redirection;

// Built on the first line that needs it, so a fully redirected log never creates it.
spdlog::logger& StandardError() {
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("[%T.%e] [%l] %v");
        return made;
    }();
    return logger;
}

} // namespace

void SetLevel(Level level) {
    lowestLevel = level;
}

void Redirect(Listener listener) {
    redirection = std::move(listener);
}

bool IsOn(Level level) {
    // Off ranks above Error, so setting it silences all three kinds of line.
    return level >= lowestLevel;
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    // Checked here as well, because Warning and Error call in without asking first.
    if (!IsOn(level)) {
        return;
    }
    const std::string line = fmt::vformat(format, arguments);
    if (redirection) {
        redirection(level, line);
    } else if (level == Level::Info) {
        StandardError().info(line);
    } else if (level == Level::Warning) {
        StandardError().warn(line);
    } else {
        StandardError().error(line);
    }
}

} // namespace engine::log
