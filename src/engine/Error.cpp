/*
 * Builds errors that carry their place in the source, and words that place for the log; exceptions
 * of other types get a general phrase instead.
 */
#include "engine/Error.h"

#include <fmt/core.h>

namespace engine {

Error::Error(const std::string& message, Place where) : std::runtime_error(message), place(where) {}

std::string Origin(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    if (own == nullptr) {
        return "raised inside a library";
    }
    const std::string_view file = own->place.file;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return fmt::format("at {} ({}:{})", own->place.function, file.substr(file.rfind('/') + 1), own->place.line);
}

void ThrowOutOfRange(std::string_view what, std::ptrdiff_t position, std::size_t size, Place place) {
    throw Error(fmt::format("{} has no position {} (it holds {})", what, position, size), place);
}

} // namespace engine
