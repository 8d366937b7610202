#pragma once

#include "game/shell/DungeonMapProperty.h"
#include "game/widgets/RewardTiles.h"

#include <optional>

namespace game {

/// A timed change of scenery over the ordinary battle, followed by a fixed reward. It is not saved.
class DungeonRun : public Component {
public:
    /// The battlefield's top, middle and bottom.
    using Pictures = std::array<Sprite, 3>;

    struct Links {
        Object& fadeScreen;
        /// Holds the label, and is shown only during a run.
        Object& timer;
        Label& timeRemainingText;
        std::array<SpriteView*, 3> listPartBackground;
        /// By `DungeonId`.
        std::array<Pictures, kDungeonCount> dungeonMaps;
        Pictures defaultMap;
    };
    explicit DungeonRun(Links links) : _links(std::move(links)) {}

    /// During a run, this changes its dungeon and its reward and lets the countdown go on.
    void Begin(DungeonId dungeon, std::optional<MeditateItemProperty> reward);

private:
    static constexpr float kSeconds = 62;

    struct Prize {
        DungeonId dungeon = DungeonId::Coin;
        std::optional<MeditateItemProperty> tile;
    };

    void OnFrame() override;
    void DisplayTime(float timeToDisplay);
    /// At the start the cover comes at once, since the menus that the press closes would leave the old scenery bare.
    Routine OnDelayChangingSpriteMap(Pictures pictures, bool isSudden);
    /// Has its own copy of the prize, since the next run may begin before it is paid.
    Routine OnDelayChangingDefaultMap(Prize prize);
    void OnChangeMapSprite(const Pictures& pictures);
    void TurnOnFadeScreen(bool isSudden);
    void OnDelayTurnOffFadeScreen();
    void Fade(const Tween& tween);
    static void OnInitReward(const Prize& prize);

    Links _links;
    Prize _prize;
    float _timeRemaining = kSeconds;
    bool _isTimerRunning = false;
    int _shownSeconds = -1;
    /// The fade lifts only after the last of them.
    int _pendingChanges = 0;
    Ref<RunningRoutine> _fade;
};

} // namespace game
