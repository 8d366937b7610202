#pragma once

#include "game/core/Core.h"

namespace game {

/// The avatar picker. The choice shows only on its tiles and is not saved.
class AvatarPopup : public Component {
public:
    struct Links {
        /// Every child has an `ItemAvt`.
        Object& avtContainer;
    };
    explicit AvatarPopup(Links links) : _links(links) {}

    void onSetupAvt();         // NOLINT(readability-identifier-naming)
    void onBtnCloseAvtPopup(); // NOLINT(readability-identifier-naming)

    int selectedIndex = 0;

private:
    void OnFirstFrame() override { onSetupAvt(); }

    Links _links;
};

} // namespace game
