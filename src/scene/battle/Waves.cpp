/*
 * Joins the enemy spawners to the displays that report on them. BuildWaves puts the spawners and
 * their manager on one Waves object and links them to the map bar, the level notice, the top bar's
 * experience display and the level-up effect. The top bar and the hero with his Body child have to
 * exist before it runs.
 */
#include "scene/battle/Waves.h"

#include "engine/animation/Ease.h"
#include "engine/widgets/Image.h"
#include "game/battle/waves/ItemDropManager.h"
#include "game/battle/waves/MapSpawnEnemy.h"
#include "game/battle/waves/NoticeNewWaveEnemy.h"
#include "game/battle/waves/PlayerExpUI.h"
#include "game/battle/waves/PlayerLeveUpEffect.h"
#include "game/battle/waves/ProgressSpawnEnemy.h"
#include "game/battle/waves/SpawnEnemyManager.h"
#include "scene/home/TopBar.h"

namespace scene {
namespace {

constexpr float kScrollWidth = 730;
constexpr float kNoticeSeconds = 2.2F;
// Sets only how often the loop comes round; the words take their pace from the light.
constexpr float kLevelUpSeconds = 2;

ProgressSpawnEnemy& BuildMapBar(Object& home) {
    Object& bar = home.AddChild("MapBar", kit::TopLeft(667, 249, 674, 100));
    Object& track = kit::Picture(bar, kit::Fill(0, 21, 70, 19), "route/track").Owner();
    Object& lane = track.AddChild("Lane", kit::Fill(34, 17, 62, 19));
    // The lane is 674 - 70 - 34 - 62 = 508 pixels wide, which puts the discs at 127, 254 and 381.
    // The slider comes after them, so its fill passes over them.
    for (const float share : {0.25F, 0.5F, 0.75F}) {
        kit::Picture(lane, kit::Spot{{share, 0.5F}}(0, 0, 11, 11), "ui/disc", Color::Hex(0xB5773E));
    }
    Slider& slider = kit::BarFill(lane, kit::Fill(), "ui/bar-jade");

    Object& current = kit::Picture(bar, kit::Left(-10, 0, 104, 104), "ui/button-round").Owner();
    Label& level = kit::Text(current, "MapLevel", kit::Fill(16), theme::White(46));

    Object& tag = kit::Picture(bar, kit::Right(-75, 0, 134, 58), "route/tag").Owner();
    Label& total = kit::Text(tag, "MapLevels", kit::Left(41, -3, 66, 50), theme::White(36));
    Object& goal = kit::Picture(bar, kit::Right(0, 0, 100, 100), "route/goal").Owner();
    kit::Picture(goal, kit::Centre(-4, -8, 116, 105), "boss/boss-head");

    return bar.Add<ProgressSpawnEnemy>({
        .progressSpawnSlider = bar.Add<ProgressSpawnSlider>({slider, level}),
        .targetWaveText = total,
    });
}

/// A scroll that unrolls across the sky, and rolls up again.
NoticeNewWaveEnemy& BuildLevelNotice(Object& home) {
    // In the sky, under the round buttons.
    Object& notice = home.AddChild("Notice", kit::Top(22, 540, kScrollWidth, 132));
    // Hidden until the clip first sets the opacity.
    notice.opacity = 0;
    Object& paper = kit::Picture(notice, kit::Fill(), "route/scroll").Owner();
    // The text keeps its 660 pixels while the paper widens, so the clipping is what unrolls it.
    paper.clipsChildren = true;
    Label& text =
        kit::Text(paper, "LevelNotice", kit::Centre(0, 0, kScrollWidth - 70, 80), theme::Dark(46).In(theme::Ink));
    Object& leftRoller = kit::Picture(notice, kit::Centre(0, 19, 52, 226), "route/roller").Owner();
    Object& rightRoller = kit::Picture(notice, kit::Centre(0, 19, 52, 226), "route/roller").Owner();

    // The scroll opens from 0.08 to 0.38 seconds and closes from 1.85 to 2.1, and the opacity
    // fades over the first and last 0.1. At share 0.5 both eases are at their end, so the paper is
    // 730 wide and the rollers stand at -365 and 365. The eases get values below 0 and above 1,
    // and the pose relies on Eased to hold those at the ends.
    const auto pose = [&notice, &paper, &leftRoller, &rightRoller](float share) {
        const float time = share * kNoticeSeconds;
        const float left = kNoticeSeconds - time;
        const float open = Eased(Ease::Out, (time - 0.08F) / 0.3F) * Eased(Ease::Smooth, (left - 0.1F) / 0.25F);
        // At 40 pixels the closed paper hides behind the two 52-pixel rollers.
        const float width = Lerp(40.F, kScrollWidth, open);
        paper.SetAnchors(kit::Centre(0, 0, width, 132));
        leftRoller.SetLocalPosition({-width / 2, 0});
        rightRoller.SetLocalPosition({width / 2, 0});
        notice.opacity = Eased(Ease::Linear, std::min(time, left) / 0.1F);
    };
    Animator& animator = notice.Add<Animator>().AddClip({.name = "ShowUp", .length = kNoticeSeconds, .pose = pose});
    return notice.Add<NoticeNewWaveEnemy>({.noticeText = text, .animator = animator});
}

PlayerLeveUpEffect& BuildLevelUp(Object& hero) {
    Object& effect = hero.Find("Body").AddChild("LevelUp");
    // Keeps the words readable when the hero's figure is mirrored.
    effect.neverMirrors = true;
    Object& pixels = kit::Pixels(effect, {0, -0.35F});
    Animator& light = kit::Figure(pixels, "level-up");

    Object& words =
        kit::Text(pixels, "LevelUpText", kit::Centre(0, 0, 420, 110), theme::Light(72).In(theme::Gold), "Level Up!")
            .Owner();
    words.layer = kNumberLayer;
    // Follows the light's own clock, so that the two start over together.
    kit::Loop(words, kLevelUpSeconds, [&words, &light](float) {
        // A negative Current is taken as no clip running; share 0 then gives opacity 0.
        const float share = light.Current() < 0 ? 0 : light.NormalizedTime();
        words.SetScale(Lerp(0.3F, 1.F, Eased(Ease::Back, share * 7)));
        words.SetLocalPosition({0, Lerp(330.F, 520.F, Eased(Ease::Out, share * 1.2F))});
        // Full by share 0.05 and fading from 0.8 to 1: at 0.9 it is 1 - 0.5 = 0.5. The growth ends
        // at share 1/7 and the rise at 5/6, both before the words are gone.
        words.opacity = Eased(Ease::Linear, share * 20) - Eased(Ease::Linear, share * 5 - 4);
    });
    effect.SetActive(false);
    return effect.Add<PlayerLeveUpEffect>({.animator = light});
}

} // namespace

void BuildWaves(const Layers& layers, const TopBar& topBar, Object& hero) {
    Object& waves = layers.managers.AddChild("Waves");
    auto& map = waves.Add<MapSpawnEnemy>({
        .spawners = {waves.Add<EnemySpawner>({layers.units}), waves.Add<RangeEnemySpawner>({layers.units}),
                     waves.Add<MiniBossSpawner>({layers.units}), waves.Add<BossSpawner>({layers.units})},
        .target = hero,
        .progressSpawnEnemy = BuildMapBar(layers.home),
        .noticeNewWaveEnemy = BuildLevelNotice(layers.home),
    });
    // The experience display goes on the top bar's own object, not on Waves.
    waves.Add<SpawnEnemyManager>({
        .mapSpawnEnemy = map,
        .playerExpUI = topBar.bar.Add<PlayerExpUI>({topBar.expSlider, topBar.level, topBar.exp}),
        .playerLeveUpEffect = BuildLevelUp(hero),
    });
    layers.managers.Add<ItemDropManager>();
}

} // namespace scene
