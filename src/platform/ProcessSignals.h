#pragma once

namespace platform {

/// Sets how the game answers the system's signals; first thing, before any thread starts. A file grown beyond the
/// limit set on the process fails its write, which is told as a full disk is, rather than ending the game; a closed
/// terminal asks the game to quit, as SIGTERM does.
void AnswerSignals();

} // namespace platform
