#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A place in the source. As a default argument, `Here()` is the caller's.
struct Place {
    const char* file;
    int line;
    const char* function;

    static constexpr Place Here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }
};

/// An error that remembers where it was raised.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, Place where = Place::Here());
    Place place;
};

/// The best account we have of where an error was raised, for the log.
std::string Origin(const std::exception& error);

[[noreturn]] void ThrowOutOfRange(std::string_view what, std::ptrdiff_t position, std::size_t size, Place place);

/// The checked look-up by position. `what` names the list in the error.
template <class List, class Position>
decltype(auto) At(List& list, Position position, std::string_view what = "the list", Place place = Place::Here()) {
    const auto index = static_cast<std::ptrdiff_t>(position);
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        ThrowOutOfRange(what, index, list.size(), place);
    }
    return list[static_cast<std::size_t>(index)];
}

} // namespace engine
