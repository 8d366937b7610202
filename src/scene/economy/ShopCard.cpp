/*
 * Builds the card that the shop's sections share, in its looks for sale, sold and taken for good.
 * One function works out the places, so a taken card lies exactly where the card for sale at the
 * same place does. Sold covers and taken cards start hidden, and the callers pass them to the
 * components.
 */
#include "scene/economy/ShopCard.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "scene/economy/ShopScreen.h"

namespace scene {
namespace {

using namespace kit;

constexpr int kColumns = 3;
constexpr float kColumnPitch = 342;
constexpr Anchors kPricePlace = Bottom(0, -60, 280, 88);
/// Clear of the tag's lip.
constexpr Anchors kPriceText = Fill(16, 0, 16, 12);

// Whole-number division gives the row, and the remainder gives the column, shifted to -1, 0 or 1.
// Place 4 is in row 1 and the middle column: x = 0, and y = 320 * 1.5 = 480 below the heading.
// `place` must not be negative.
Anchors CardPlace(int place) {
    const int row = place / kColumns;
    const float x = kColumnPitch * static_cast<float>(place % kColumns - 1);
    const float y = ShopScreen::kHeadingHeight + kShopRowPitch * (static_cast<float>(row) + 0.5F);
    return Top(x, y, kShopCardSize.x, kShopCardSize.y);
}

/// The picture's parent is the card's display.
Image& BuildDisplay(Object& card, const Sprite& sprite) {
    Object& display = card.AddChild("Display", Top(0, 106, 300, 200));
    Picture(display, Centre(0, -12, 240, 176), "ui/glow");
    return Picture(display, Centre(0, -22, 156, 143), sprite);
}

// BuildFreeGems looks up the caption by its name "Sold", so the name must stay.
Object& BuildCover(Object& card, std::string caption) {
    Object& cover = card.AddChild("Cover", Fill());
    Picture(cover, Fill(6), "ui/round", Color::Hex(0x1C0E08, 0.4F));
    Picture(cover, Top(0, 94, 140, 140), "shop/sold");
    Text(Picture(cover, kPricePlace, "ui/button-grey").Owner(), "Sold", kPriceText, theme::White(40),
         std::move(caption));
    return cover;
}

} // namespace

ShopCard BuildShopCard(Object& section, std::string name, int place, const ShopCardLook& look) {
    Button& button = Control(section, std::move(name), CardPlace(place));
    Object& card = Raised(button.Owner(), Fill(), "ui/card");
    Image& picture = BuildDisplay(card, look.picture);
    // Relies on `BuildDisplay` putting the picture directly into the display.
    Object& display = *picture.Owner().Parent();
    Label& amount = Text(display, "Amount", Bottom(0, -26, 290, 46), theme::Dark(40), look.amount);

    Object& tag = Picture(card, kPricePlace, look.priceTag).Owner();
    const bool hasIcon = look.priceIcon != Sprite();
    if (hasIcon) {
        Picture(tag, Left(60, -6, 56, 56), look.priceIcon);
    }
    // The icon is centred at 60 and 56 wide, so it ends at 88, where the text begins.
    Label& price = Text(tag, "Price", hasIcon ? Fill(88, 0, 32, 12) : kPriceText, theme::White(42), look.price);
    return {button, display, picture, amount, tag, price};
}

Object& BuildSoldCover(const ShopCard& card, std::string caption) {
    // Added to the control after the raised card, so it lies over both the picture and the price.
    Object& cover = BuildCover(card.button.Owner(), std::move(caption));
    cover.SetActive(false);
    return cover;
}

Object& BuildTakenCard(Object& section, std::string name, int place, const Sprite& picture, std::string caption) {
    Object& card = Raised(section, CardPlace(place), "ui/card");
    card.name = std::move(name);
    BuildDisplay(card, picture);
    BuildCover(card, std::move(caption));
    card.SetActive(false);
    return card;
}

Object& BuildStarburst(const ShopCard& card) {
    Object& badge = Picture(card.display, TopRight(-36, 36, 128, 128), "shop/tag").Owner();
    badge.SetRotation(-10);
    return badge;
}

} // namespace scene
