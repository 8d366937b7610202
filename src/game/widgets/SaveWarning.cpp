#include "game/widgets/SaveWarning.h"

#include "engine/widgets/Label.h"
#include "game/data/saves/SaveStore.h"

#include <cctype>
#include <utility>

namespace game {

std::string SaveWarning::Describe(std::string_view failure) {
    // The file system's own words come last, after the action and the path.
    if (const std::size_t colon = failure.rfind(": "); colon != std::string_view::npos) {
        failure.remove_prefix(colon + 2);
    }
    while (!failure.empty() && (failure.back() == '.' || std::isspace(static_cast<unsigned char>(failure.back())))) {
        failure.remove_suffix(1);
    }
    // The usual reasons, in the few words that fit beside the currencies.
    static constexpr std::pair<std::string_view, std::string_view> kPlainWords[] = {
        {"No space left on device", "disk full"}, {"Disk quota exceeded", "disk full"},
        {"File too large", "disk full"},          {"Read-only file system", "read-only disk"},
        {"Permission denied", "no permission"},   {"Operation not permitted", "no permission"},
        {"Input/output error", "disk error"},
    };
    std::string reason(failure);
    for (const auto& [words, plain] : kPlainWords) {
        if (failure == words) {
            reason = plain;
        }
    }
    // Other reasons read on after the colon; "SQLite" or "I/O" keep their capitals.
    if (reason.size() > 1 && std::isupper(static_cast<unsigned char>(reason[0])) &&
        std::islower(static_cast<unsigned char>(reason[1]))) {
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    }
    return reason.empty() ? "Progress not saved" : "Progress not saved: " + reason;
}

void SaveWarning::OnFrame() {
    std::optional<std::string> failure;
    if (SaveStore::HasInstance()) {
        failure = SaveStore::Instance().WriteFailure();
    }
    if (failure == _shown) {
        return;
    }
    _shown = std::move(failure);
    if (_shown) {
        _links.message.SetText(Describe(*_shown));
    }
    _links.banner.SetActive(_shown.has_value());
}

} // namespace game
