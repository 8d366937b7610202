#pragma once

#include "scene/Layers.h"

namespace scene {

/// The Shop tab's panel and its sections, which are 1080 wide and follow one another in one scroll view. The sections
/// come empty, apart from their headings.
struct ShopScreen {
    /// The top of each section but the packs' is taken by its ribbon.
    static constexpr float kHeadingHeight = 120;

    Object& root;
    /// 440 high.
    Object& packs;
    /// Two rows of cards: the free gems, then the offers.
    Object& daily;
    /// 1400 high until `SetHeight` says otherwise; 1460 are in view at once.
    Object& chests;
    /// Two rows of cards.
    Object& gems;
    /// One row of cards.
    Object& gold;
};

ShopScreen BuildShopScreen(const Layers& layers);

} // namespace scene
