#pragma once

#include "game/core/Core.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A banner that stays up, without taking presses, while progress cannot be saved, and goes once it is saved again.
class SaveWarning : public Component {
public:
    struct Links {
        Object& banner;
        Label& message;
    };
    explicit SaveWarning(Links links) : _links(links) {}

    /// What the player reads for a write's error: the reason that ends it, without the path before it.
    static std::string Describe(std::string_view failure);

private:
    void OnFrame() override;

    Links _links;
    std::optional<std::string> _shown;
};

} // namespace game
