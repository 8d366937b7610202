#include "platform/ProcessSignals.h"

#include <csignal>

namespace platform {
namespace {

/// The window's own answer to SIGTERM then quits the game, saving what it has; before the window is open, or after
/// it has closed, the process ends as SIGTERM ends it.
void EndAsAskedTo(int /*signal*/) {
    std::raise(SIGTERM);
}

} // namespace

void AnswerSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    // Left ignored where it was, as under nohup.
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == SIG_DFL) {
        hangUp.sa_handler = EndAsAskedTo;
        sigemptyset(&hangUp.sa_mask);
        hangUp.sa_flags = SA_RESTART;
        sigaction(SIGHUP, &hangUp, nullptr);
    }
}

} // namespace platform
