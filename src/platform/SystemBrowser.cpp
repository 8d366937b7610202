#include "platform/SystemBrowser.h"

#include "engine/Log.h"

#include <array>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform {

void SystemBrowser::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::log::Warning("Cannot open \"{}\": it is not a web address", url);
        return;
    }
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};

    // In a session of its own, the browser survives a Ctrl+C that is meant for the game. The game's own answers to
    // signals are not handed on.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int reason = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (reason != 0) {
        engine::log::Warning("Cannot open {} with {}: {}", url, program, std::generic_category().message(reason));
        return;
    }
    // The opener may run for as long as the browser does, and reports its own failures on standard error.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace platform
