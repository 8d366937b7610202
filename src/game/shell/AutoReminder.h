#pragma once

#include "game/core/Core.h"

#include <functional>

namespace game {

class TutorialManager;

/// Puts a spotlight on Auto when the next lesson waits for waves and the player has stopped fighting: a hero who
/// neither strikes nor dies would keep it away for ever. Any press puts it out, so nobody is made to use Auto.
class AutoReminder : public Component {
public:
    struct Links {
        const TutorialManager& tutorial;
        Object& spotlight;
        /// Closes whatever covers the button.
        std::function<void()> uncover;
    };
    explicit AutoReminder(Links links) : _links(std::move(links)) {}

private:
    void OnLateFrame() override;

    Links _links;
    float _idleSeconds = 0;
};

} // namespace game
