#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

#include <array>

namespace game {

class GachaItem;
class GachaRewardScreen;

/// The hub of the chests: it loads and saves the counters of their guaranteed ranks, and holds their opening screen.
class GachaManager : public Component, public SingleInstance<GachaManager> {
public:
    struct Links {
        /// The gold, the one-draw dragon and the ten-draw dragon chest, as the save file lists them.
        std::array<GachaItem*, 3> gachaItems;
        GachaRewardScreen& gachaRewardScreen;
    };
    explicit GachaManager(Links links) : _links(links) {}

    void OnInitCountGacha();
    /// Shows and saves every counter.
    void SaveCounts() const;
    /// A single dragon draw also brings the ten-draw chest's guarantee nearer.
    void OnMinusCountDragonChestx1() const;

    GachaRewardScreen& Screen() const { return _links.gachaRewardScreen; }

private:
    void OnLoadDataExist() const;

    Links _links;
};

} // namespace game
