/*
 * Declares a picker tile whose lock is fixed at construction, while its id arrives later.
 */
#pragma once

#include "game/core/Core.h"

namespace game {

class AvatarPopup;

/// One tile of the avatar picker.
class ItemAvt : public Component {
public:
    struct Links {
        Object& chooseFrame;
        Object& lockFrame;
        // Held by reference, so the popup must outlive the tile.
        AvatarPopup& avtPopup;
        bool isLock;
    };
    explicit ItemAvt(Links links) : _links(links) {}

    void onChooseAvt();         // NOLINT(readability-identifier-naming)
    void onUpdateIdAvt(int id); // NOLINT(readability-identifier-naming)
    void ShowFrames(bool isChosen);

private:
    Links _links;
    // Stays 0 until onUpdateIdAvt runs.
    int _idAvt = 0;
};

} // namespace game
