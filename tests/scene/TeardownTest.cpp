#include "engine/widgets/Button.h"
#include "game/battle/waves/MapSpawnEnemy.h"
#include "game/economy/packs/ContentManager.h"
#include "game/equipment/ItemDetailObject.h"
#include "game/profile/ResourceManager.h"
#include "support/GameTest.h"

namespace {

using engine::Object;
using TeardownTest = support::GameTest;

/// The one component of that type in the scene.
template <class T>
T& Sole(const engine::World& world) {
    const Object* holder = world.Root().Search([](const Object& object) { return object.Get<T>() != nullptr; });
    if (holder == nullptr) {
        throw engine::Error("the scene holds no such component");
    }
    return *holder->Get<T>();
}

// Rules that go in the middle of play take their listeners and routines with them: what they listened to still
// fires, and nothing of them is reached. The scene is freed whole at the end, as at every launch here.
TEST_F(TeardownTest, RulesThatGoInPlayHearNothingMoreAndTheSceneIsFreedWhole) {
    Launch();
    engine::World& world = Game().GetWorld();

    // The waves' rules go between two enemies of a wave, and the wave goes with them.
    WaitUntil([&] { return !Units("Enemy").empty(); });
    const std::size_t enemies = Units("Enemy").size();
    Sole<game::MapSpawnEnemy>(world).Remove();
    Wait(1);
    EXPECT_EQ(Units("Enemy").size(), enemies);

    // The item popup goes with its rules, which listened to the currencies, and gold comes in.
    Sole<game::ItemDetailObject>(world).Owner().Destroy();
    Step();
    game::ResourceManager::Instance().AddResourceByType(game::TypeResource::Gold, 100);
    Step();

    // The carousel loses an arrow, then its rules, which listened to both arrows; the other one is pressed.
    Tap("Nav/Shop");
    const std::string shown = Text("Shop/PackName");
    Find("Shop/Previous").Destroy();
    Step();
    Sole<game::ContentManager>(world).Remove();
    Step();
    Tap("Shop/Next");
    EXPECT_EQ(Text("Shop/PackName"), shown);

    Quit();
}

} // namespace
