#pragma once

#include "scene/kit/Kit.h"

namespace scene {

constexpr Vec2 kShopCardSize{324, 306};
constexpr float kShopRowPitch = 320;

/// A parchment card with something for sale. The whole card is the control.
struct ShopCard {
    Button& button;
    /// 300 x 200, over the price: for the picture, an item cell or a seal.
    Object& display;
    Image& picture;
    /// Along the foot of the display.
    Label& amount;
    /// Drawn as a button. Hiding it hides the price too.
    Object& priceTag;
    Label& price;
};

struct ShopCardLook {
    Sprite picture{};
    std::string amount{};
    /// Without one, the price stands alone in the middle.
    Sprite priceIcon{};
    std::string price{};
    Sprite priceTag = "ui/button-jade";
};

/// `place` counts along the rows of three under the section's heading. The labels are "Amount" and "Price".
ShopCard BuildShopCard(Object& section, std::string name, int place, const ShopCardLook& look);

/// The hidden look of a card that has been taken: a veil and a seal over the display, and a grey plate with the caption
/// "Sold" over the price.
Object& BuildSoldCover(const ShopCard& card, std::string caption);
/// A hidden card with that look for good. It is no control: presses go through it.
Object& BuildTakenCard(Object& section, std::string name, int place, const Sprite& picture, std::string caption);

/// A tilted red badge on the card's top right corner, for a word or two.
Object& BuildStarburst(const ShopCard& card);

} // namespace scene
