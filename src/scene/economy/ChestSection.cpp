/*
 * Lays out the shop's four chest offers in two columns and connects them to the prize screen.
 * BuildOffer makes a card from its type alone, taking the looks from kLooks and the chances and
 * price from OddsOf. BuildChests makes the offers first, because the screen and the manager both
 * need the ten-draw one.
 */
#include "scene/economy/ChestSection.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "game/economy/chests/GachaItem.h"
#include "game/economy/chests/GachaManager.h"
#include "game/profile/Ranks.h"
#include "scene/economy/ChestScreen.h"
#include "scene/economy/ShopScreen.h"

namespace scene {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{496, 636};
// From centre to centre: leaves 514 - 496 = 18 pixels between columns and 652 - 636 = 16 between
// rows.
constexpr Vec2 kCardPitch{514, 652};

struct ChestLook {
    // Also goes to the price button and, with Count added, names the counter label, as in
    // SilverCount.
    const char* name;
    const char* title;
    const char* picture;
    Color backdrop;
    Color light;
};

/// By `TypeGachaItem`.
constexpr auto kLooks = std::to_array<ChestLook>({
    {"Silver", "Silver Chest", "chests/silver", Color::Hex(0x35608F), Color::Hex(0xBFE8FF)},
    {"Gold", "Gold Chest", "chests/gold", Color::Hex(0x14705C), Color::Hex(0xFFF2A8)},
    {"Dragon", "Dragon Chest", "chests/dragon", Color::Hex(0x3D2A73), Color::Hex(0xF0B8FF)},
    {"DragonTen", "Dragon Chest x10", "chests/dragon", Color::Hex(0x9C2436), Color::Hex(0xFFD478)},
});

void PaintWindow(Object& card, const ChestLook& look, bool isHeap) {
    Object& window = Picture(card, Top(0, 170, 456, 300), "ui/round", look.backdrop).Owner();
    // Cuts off the glow and the rays, which are larger than the window, and leaves a 4-pixel rim
    // of the backdrop.
    Object& light = window.AddChild("Light", Fill(4));
    light.clipsChildren = true;
    Picture(light, Centre(0, 40, 460, 400), "ui/glow", look.light.WithAlpha(0.7F));
    Rays(light, Centre(0, 40, 500, 500), look.light.WithAlpha(0.5F));
    // Built before the front chest, so the two tinted ones stand behind it.
    if (isHeap) {
        for (const float side : {-1.F, 1.F}) {
            Picture(window, Bottom(side * 132, -122, 184, 184), look.picture, Color::Hex(0xD8C0D0));
        }
    }
    Picture(window, Bottom(0, -20, 290, 40), "chests/foot-shadow");
    Picture(window, Bottom(0, -136, 252, 252), look.picture);
    Text(window, "Title", Top(0, 32, 430, 56), theme::White(40), look.title);
}

void ListChances(Object& card, const ChestOdds& odds) {
    Object& list = Picture(card, Top(0, 378, 456, 96), "ui/round", theme::Well).Owner().AddChild("Chances", Fill());
    // Four chances make two rows, 76 of the 96 pixels; a fifth would need 114 and spill over.
    list.Add<GridLayout>({.columns = 2, .cell = {220, 38}, .centresRows = true, .verticalAlign = Align::Centre});
    for (const auto& [rank, percent] : odds.chances) {
        Text(list, "Chance", {}, theme::Pale(28).Rich(), fmt::format("{} {}%", RankColored(rank, Name(rank)), percent));
    }
}

GachaItem& BuildOffer(Object& section, TypeGachaItem type) {
    const ChestLook& look = At(kLooks, type);
    // Cards run row by row in the order of the types' numbers. Number 3 gets row 1, column 1, so
    // its centre is 514 * 0.5 = 257 right of the middle and 652 * 1.5 = 978 below the heading.
    const int row = static_cast<int>(type) / 2;
    const int column = static_cast<int>(type) % 2;
    const bool isTenDraw = type == TypeGachaItem::DragonChestx10;
    Object& card = Raised(section,
                          Top(kCardPitch.x * (static_cast<float>(column) - 0.5F),
                              ShopScreen::kHeadingHeight + kCardPitch.y * (static_cast<float>(row) + 0.5F), kCardSize.x,
                              kCardSize.y),
                          "ui/card");
    PaintWindow(card, look, isTenDraw);
    ListChances(card, OddsOf(type));

    // Each width breaks its counter line after "equipment".
    const float lineWidth = isTenDraw ? 280 : 344;
    Label& line = Text(card, std::string(look.name) + "Count", Top(0, 470, lineWidth, 80),
                       theme::Dark(28).Wrapped().Rich(), "One piece of equipment in every chest");
    // The silver offer gets no counter, so its line keeps the text above; the others hand theirs
    // over.
    auto& offer = card.Add<GachaItem>({
        .typeGachaItem = type,
        .countDisplayText = type == TypeGachaItem::SilverChest ? nullptr : &line,
    });
    // The price is written once, at building, from the odds of the same type.
    PriceButton(card, look.name, Bottom(0, -70, 340, 96), "icons/gem", std::to_string(OddsOf(type).price),
                isTenDraw ? Tone::Gold : Tone::Jade)
        .onClick.Add(kWholeScene, [&offer] { offer.Buy(); });
    return offer;
}

} // namespace

void BuildChests(const Layers& layers, Object& section) {
    section.SetHeight(ShopScreen::kHeadingHeight + 2 * kCardPitch.y);
    // The silver offer is not in the manager's list, so its reference is not kept.
    BuildOffer(section, TypeGachaItem::SilverChest);
    GachaItem& gold = BuildOffer(section, TypeGachaItem::GoldChest);
    GachaItem& dragon = BuildOffer(section, TypeGachaItem::DragonChestx1);
    GachaItem& tenDraw = BuildOffer(section, TypeGachaItem::DragonChestx10);
    layers.managers.Add<GachaManager>({
        .gachaItems = {&gold, &dragon, &tenDraw},
        .gachaRewardScreen = BuildChestScreen(layers, tenDraw),
    });
}

} // namespace scene
