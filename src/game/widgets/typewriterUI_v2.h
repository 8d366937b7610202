#pragma once

#include "game/core/Core.h"

namespace game {

/// Reveals the text that a label has at creation, one whole character at a time. Colour tags take no time and are
/// never shown in part.
class typewriterUI_v2 : public Component { // NOLINT(readability-identifier-naming)
public:
    /// What the end of a contact leaves in the labels.
    enum class options { clear, complete }; // NOLINT(readability-identifier-naming)

    struct Links {
        /// A plain label, a rich one, or both: then both show the rich one's text.
        Label* text = nullptr;
        Label* tmpProText = nullptr;
        float delayBeforeStart = 0;
        float timeBtwChars = 0.1F;
        /// A cursor that follows the text while it is being revealed.
        std::string leadingChar{};
        bool leadingCharBeforeDelay = false;
        bool startOnEnable = false;
        bool clearAtStart = false;
        bool startOnContact = false;
        options collisionExitOptions = options::clear;
    };
    explicit typewriterUI_v2(Links links) : _links(std::move(links)) {}

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnShow() override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void Restart();
    Routine Reveal();
    void Show(std::string_view text) const;

    Links _links;
    std::string _writer;
};

} // namespace game
