#pragma once

#include "game/core/Core.h"
#include "game/core/TabToggles.h"

#include <array>

namespace game {

enum class Tab { Shop, Character, Play, Talent, WorldMap };
constexpr std::size_t kTabCount = 5;

/// The bottom navigation. Each tab opens or closes its panel, and opening one closes the one that was open.
class DownUIPopupManager : public Component, public TabToggles {
public:
    /// Both are by `Tab`.
    struct Links {
        /// Each holds its tab's state in the boolean "IsOpen".
        std::array<Animator*, kTabCount> listAnimator;
        std::array<Object*, kTabCount> listPopup;
    };
    explicit DownUIPopupManager(Links links) : _links(links) {}

    void OnClickShopButton() override { Toggle(Tab::Shop); }
    void OnClickCharacterButton() override { Toggle(Tab::Character); }
    void OnClickPlayGameButton() override { Toggle(Tab::Play); }
    void OnClickTalentButton() { Toggle(Tab::Talent); }
    void OnClickWorldMapButton() { Toggle(Tab::WorldMap); }

    void SetSettingPopup(Object& panel) { _settingPopup = &panel; }
    void OnOpenSettingPopup();

    void Toggle(Tab tab);
    bool IsOpen(Tab tab) const;

private:
    void PlayAnimButton(Tab tab, bool state);
    void CloseAllAside(Tab tab);

    Links _links;
    Ref<Object> _settingPopup;
};

} // namespace game
