#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

namespace game {

class StarterPackItem;

/// Remembers which starter packs have been bought.
class StartPackManager : public Component, public SingleInstance<StartPackManager> {
public:
    struct Links {
        /// In the order of the saved flags.
        std::vector<StarterPackItem*> packs;
    };
    explicit StartPackManager(Links links) : _packs(std::move(links.packs)) {}

    void InitNewStartpack();
    /// Saves the pack as bought.
    void OnChangeState(int id);

private:
    std::vector<StarterPackItem*> _packs;
    std::vector<bool> _bools;
};

} // namespace game
