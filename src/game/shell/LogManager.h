/*
 * Declares an overlay whose lines each join a label, a caption and the value last written.
 */
#pragma once

#include "game/core/Core.h"

#include <array>

namespace game {

/// The stat overlay: the hero's live numbers, a line each.
class LogManager : public Component {
public:
    struct Links {
        Label& physicAttackText;
        Label& currentHealthText;
        Label& maxHealthText;
        Label& metalText;
        Label& woodText;
        Label& waterText;
        Label& fireText;
        Label& earthText;
    };
    explicit LogManager(Links links);

private:
    struct Line {
        Label& label;
        // Not owned. The constructor passes string literals, which last as long as the program.
        const char* caption;
        std::optional<float> shown{};

        void Show(float value);
    };

    void OnFrame() override;

    // In the order in which OnFrame collects the values.
    std::array<Line, 8> _lines;
};

} // namespace game
