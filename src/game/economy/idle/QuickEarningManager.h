#pragma once

#include "game/core/Core.h"

namespace game {

/// Sits on the quick-earning popup, and closes it.
class QuickEarningManager : public Component {
public:
    struct Links {
        Button& buttonClose;
        Button& buttonCancle;
        Button& buttonBackground;
        /// The popup's row of tiles.
        Object& container;
    };
    explicit QuickEarningManager(Links links) : _links(links) {}

private:
    void OnFirstFrame() override { OnButtonClose(); }
    void OnButtonClose();
    void OnSetupClose();

    Links _links;
};

} // namespace game
