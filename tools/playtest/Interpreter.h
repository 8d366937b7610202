#pragma once

#include <iosfwd>

namespace playtest {

class Driver;

/// Carries out one command a line until the input ends, and answers each with one flushed line of JSON. Blank lines
/// and those that begin with '#' are no commands. True when every command succeeded.
bool RunCommands(Driver& driver, std::istream& input, std::ostream& output);

} // namespace playtest
