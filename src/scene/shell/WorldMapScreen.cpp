/*
 * Builds the world map tab as one map picture that carries two sibling views: the drawn map with
 * its landmarks and marker, and the list of dungeon cards. Each dungeon yields a card in the list
 * and a landmark on the map, and a press on the landmark calls the entry on the card. The entries,
 * both views and the two switch buttons end up in the manager on the root.
 */
#include "scene/shell/WorldMapScreen.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/shell/WorldMapManager.h"

#include <cmath>

namespace scene {
namespace {

using namespace kit;

/// By `DungeonId`, from the map's top left corner.
constexpr std::array<Vec2, kDungeonCount> kLandmarks{{{270, 750}, {790, 865}, {770, 370}}};
// Also by `DungeonId`, so the order must match that of the landmarks.
constexpr std::array<const char*, kDungeonCount> kEmblems{"icons/coin", "icons/orb", "items/armor-2"};
constexpr Anchors kTitle = Top(0, 92, 560, 120);

DungeonMapItem& BuildEntry(Object& list, const DungeonMapProperty& dungeon) {
    const int id = static_cast<int>(dungeon.Id);
    // The place gives the card's centre, so id 0 lies at 380 and id 1 at 770; a step of 390 under
    // a height of 340 leaves a gap of 50.
    Object& card = Raised(list, Top(0, 380 + 390 * static_cast<float>(id), 980, 340), At(kDungeonBanners, id));
    // Places count to the centre, so the three parts share a left edge at 44: 314 - 540 / 2, 214 -
    // 340 / 2 and 174 - 260 / 2.
    Text(card, fmt::format("Name{}", id), TopLeft(314, 68, 540, 64), theme::White(50).Left().In(theme::Gold),
         std::string(dungeon.Name));
    Text(card, fmt::format("Description{}", id), TopLeft(214, 148, 340, 88), theme::Light(32).Left().Wrapped(),
         std::string(dungeon.Description));
    return card.Add<DungeonMapItem>({.buttonAttack = TextButton(card, fmt::format("Dungeon{}", id),
                                                                TopLeft(174, 256, 260, 100), "Attack", Tone::Red, 44)});
}

void BuildLandmark(Object& map, const DungeonMapProperty& dungeon, const DungeonMapItem& entry) {
    const Vec2 spot = At(kLandmarks, dungeon.Id);
    Button& button =
        Control(map, fmt::format("Landmark{}", static_cast<int>(dungeon.Id)), TopLeft(spot.x, spot.y + 35, 360, 370));
    // The handler keeps a reference to the entry, so the card must live as long as the landmark;
    // both hang under the same map.
    button.onClick.Add(kWholeScene, [&entry] { entry.OnSetupPropertyClickButton(); });
    // The sign grows with the name: 10 characters give 130 + 190 = 320, of which the badge and the
    // margins take 88.
    const float width = 130 + 19 * static_cast<float>(dungeon.Name.size());
    Object& sign = Raised(button.Owner(), Bottom(10, -36, width, 76), "ui/tip");
    Object& badge = Picture(sign, Left(14, 0, 96, 96), "ui/button-round").Owner();
    Picture(badge, Fill(16, 14, 16, 18), At(kEmblems, dungeon.Id));
    Text(sign, "Name", Fill(68, 4, 20, 6), theme::Pale(36), std::string(dungeon.Name));
}

void BuildHeroMarker(Object& map) {
    Object& marker = map.AddChild("Marker", TopLeft(300, 1190, 120, 120));
    // Turned to point down and added before the portrait, which covers all but the tip below.
    Picture(marker, Bottom(0, 18, 64, 64), "icons/arrow-up").Owner().SetRotation(180);
    Picture(marker, Fill(), "portraits/avatar-1");
    // A full sine turn: 0 at both ends, so the loop has no jump, and 8 pixels out at a quarter and
    // at three quarters.
    Loop(marker, 1.6F, [&marker](float share) {
        marker.SetLocalPosition({0, 8 * std::sin(share * 360 * kRadiansPerDegree)});
    });
}

// Both switches get the same place below the map, so they overlap whenever both are active.
Button& BuildSwitch(Object& map, const char* name, const char* caption, const Sprite& icon, Tone tone) {
    Button& button = BlankButton(map, name, Bottom(0, -112, 420, 124), tone);
    Picture(Face(button), Left(68, 0, 88, 88), icon);
    Text(Face(button), "Caption", Fill(116, 0, 24, 0), theme::White(48), caption);
    return button;
}

} // namespace

Object& BuildWorldMapScreen(const Layers& layers) {
    Object& root = Screen(layers.panels, "WorldMap");
    root.blocksPointer = true;
    root.isOpaque = true;
    Solid(root, Fill(), theme::Well);
    // The parent of both views, so the picture also shows through the list's tint.
    Object& map = Picture(root, Top(0, 970, 1080, 1620), "world/map").Owner();

    Object& mapView = map.AddChild("MapView", Fill());
    Ribbon(mapView, kTitle, "World Map");
    BuildHeroMarker(mapView);
    Object& dungeonView = map.AddChild("DungeonView", Fill());
    Solid(dungeonView, Fill(), Color::Hex(0x10222E, 0.72F));
    Ribbon(dungeonView, kTitle, "Dungeons", "ui/ribbon-red");

    WorldMapManager::Entries entries{};
    for (const DungeonMapProperty& dungeon : kDungeons) {
        // The entry comes first, because the landmark's handler refers to it.
        DungeonMapItem& entry = BuildEntry(dungeonView, dungeon);
        BuildLandmark(mapView, dungeon, entry);
        At(entries, dungeon.Id) = &entry;
    }
    root.Add<WorldMapManager>({.listPopup = {&mapView, &dungeonView},
                               .listDungeonItem = entries,
                               .buttonWorldMap = BuildSwitch(map, "Map", "World Map", "icons/map", Tone::Jade),
                               .buttonDungeon = BuildSwitch(map, "Dungeons", "Dungeons", "world/gate", Tone::Gold)});
    return root;
}

} // namespace scene
