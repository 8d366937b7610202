/*
 * Puts the whole scene together inside one `World::Build` call. Each builder hangs its objects on
 * the shared layers, and some return handles to the pieces that later builders need, so the order
 * of the calls follows those handles. Start-up is added after the screens, and the tutorial comes
 * last, as it needs the navigation, the ability cards and start-up together.
 */
#include "scene/Scene.h"

#include "engine/World.h"
#include "game/data/tables/BattleTables.h"
#include "game/data/tables/ItemTables.h"
#include "game/startup/AnalyticsInit.h"
#include "game/startup/GameInitializerData.h"
#include "game/startup/SQLiteDataBase.h"
#include "game/widgets/AudioManager.h"
#include "scene/FailureScreen.h"
#include "scene/Layers.h"
#include "scene/battle/Backgrounds.h"
#include "scene/battle/Enemies.h"
#include "scene/battle/Feedback.h"
#include "scene/battle/Floor.h"
#include "scene/battle/Hero.h"
#include "scene/battle/Waves.h"
#include "scene/economy/BagPopup.h"
#include "scene/economy/ChestSection.h"
#include "scene/economy/DailyOffers.h"
#include "scene/economy/FreeGems.h"
#include "scene/economy/GoldBundles.h"
#include "scene/economy/IdlePopups.h"
#include "scene/economy/MissionsPopup.h"
#include "scene/economy/ShopPacks.h"
#include "scene/economy/ShopScreen.h"
#include "scene/equipment/BooksScreen.h"
#include "scene/equipment/CharacterScreen.h"
#include "scene/equipment/HeroScreen.h"
#include "scene/equipment/InventoryPanel.h"
#include "scene/equipment/MergeScreen.h"
#include "scene/home/AbilityCards.h"
#include "scene/home/TopBar.h"
#include "scene/shell/DungeonPopup.h"
#include "scene/shell/Navigation.h"
#include "scene/shell/SettingsPopup.h"
#include "scene/shell/StatsCard.h"
#include "scene/shell/Tutorial.h"
#include "scene/shell/WorldMapScreen.h"
#include "scene/widgets/RewardPopup.h"
#include "scene/widgets/SaveWarning.h"

namespace scene {
namespace {

// Each sound goes by the name of its clip. The music loops at half volume, while the effects keep
// the defaults of `Sound` for both settings.
void BuildSounds(const Layers& layers) {
    std::vector<Sound> sounds{{.name = "BackgroundMusic", .clip = "BackgroundMusic", .volumn = 0.5F, .loop = true}};
    for (const char* effect : kSoundEffects) {
        sounds.push_back({.name = effect, .clip = effect});
    }
    layers.managers.Add<AudioManager>({.sounds = std::move(sounds)});
}

// Adds the start-up components to the managers' object and returns the database component, whose
// signals others listen to. The failure screen is attached here, so its handlers are in place
// before the caller gets the reference.
SQLiteDataBase& BuildStartUp(const Layers& layers, const Settings& settings) {
    layers.managers.Add<DataMapSpawnEnemyInitializer>();
    layers.managers.Add<DataUpgradeAbilityInitializer>();
    layers.managers.Add<DataItemInitializer>();
    layers.managers.Add<GameInitializerData>();
    layers.managers.Add<AnalyticsInit>();
    auto& startUp = layers.managers.Add<SQLiteDataBase>({.tables = settings.tables});
    BuildFailureScreen(layers, startUp);
    return startUp;
}

} // namespace

void BuildScene(World& world, const Settings& settings) {
    world.Build([&] {
        // This and the handles below are locals that end with the callback, so a handler that runs
        // later must hold on to the objects and not to these.
        const Layers layers(world);
        BuildSounds(layers);
        const Backgrounds backgrounds = BuildBackgrounds(layers);
        const TopBar topBar = BuildTopBar(layers);
        BuildFloor(layers);
        // The top bar has to be built by now, because its gold, gem and experience icons are
        // passed on here.
        BuildFeedback(layers, {.gold = topBar.goldIcon, .gems = topBar.gemIcon, .experience = topBar.expIcon},
                      EnemyPools(layers));
        // Both the waves and the revival take the hero, so he is built ahead of them.
        Object& hero = BuildHero(layers);
        BuildWaves(layers, topBar, hero);
        BuildRevival(layers, hero);
        const AbilityCards cards = BuildAbilityCards(layers);
        // The stat chip is an argument, so it is finished before the character screen begins.
        const CharacterScreen character = BuildCharacterScreen(layers, BuildStatChip(layers));
        BuildInventoryPanel(layers, character);
        // The shop comes before its contents: the chests and the daily offers are given their own
        // parts of it, and the other sections the whole handle.
        const ShopScreen shop = BuildShopScreen(layers);
        BuildChests(layers, shop.chests);
        BuildShopPacks(layers, shop);
        BuildDailyOffers(layers, shop.daily);
        BuildFreeGems(layers, shop);
        BuildGoldBundles(layers, shop);
        // The stats card, the books and the world map are built right here, in the order written,
        // before `BuildNavigation` itself runs. The shop and the character screen already exist
        // and only lend their roots.
        const Navigation navigation = BuildNavigation(layers, {.shop = shop.root,
                                                               .character = character.root,
                                                               .play = BuildStatsCard(layers),
                                                               .talent = BuildBooksScreen(layers),
                                                               .worldMap = BuildWorldMapScreen(layers)});
        // Needs the backgrounds from early on and the navigation's manager, so it can't move above
        // either.
        BuildDungeonPopup(layers, backgrounds, navigation.manager);
        BuildMergeScreen(layers);
        BuildHeroScreen(layers, character.root);
        BuildMissionsPopup(layers);
        BuildIdlePopups(layers);
        BuildBagPopup(layers);
        BuildSettingsPopup(layers, topBar, navigation.manager, settings.feedbackUrl);
        BuildRewardPopup(layers);
        BuildSaveWarning(layers);
        // `BuildStartUp` runs in full before the tutorial is built, since its result is an
        // argument. Moving it to an earlier line would also change the order in which components
        // join the managers.
        BuildTutorial(layers, navigation, cards, BuildStartUp(layers, settings));
    });
}

} // namespace scene
