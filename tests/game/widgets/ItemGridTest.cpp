/*
 * Checks a scrolling item grid that makes its cells in batches, one at once and the rest over the
 * following frames. Each test fills the grid with numbered items, steps the game and reads the
 * levels back from the active cells, so a missing, doubled or misplaced cell shows as a wrong
 * number. Item counts are written in terms of the batch size, which keeps the tests valid when
 * that size changes. Hiding the screen, refilling and removing the grid are covered too.
 */
#include "engine/widgets/ScrollView.h"
#include "game/profile/Ranks.h"
#include "game/widgets/ItemObject.h"
#include "scene/Layers.h"
#include "scene/widgets/ItemViews.h"
#include "support/GameTest.h"

#include <set>

namespace {

using namespace scene;

class ItemGridTest : public support::GameTest {
protected:
    void SetUp() override {
        options.buildScene = [this](World& world) {
            world.Build(
                [&] { grid = BuildItemGrid(kit::Screen(Layers(world).popups, "Test"), kit::Fill(40, 200, 40, 200)); });
        };
        Launch();
        // Keeps the item of the last pressed cell, so a test can tell that a tap reached the right
        // one.
        grid->onCellPressed.Add(kWholeScene, [this](ItemObject& cell) { pressed = cell.ItemInformation; });
    }

    // Levels run from 1 to count, so the item at index i has level i + 1.
    static ItemList Items(int count) {
        ItemList items;
        for (int level = 1; level <= count; ++level) {
            auto item = std::make_shared<ItemInformation>();
            item->LevelItem = level;
            item->MaxLevelItem = 99;
            items.push_back(item);
        }
        return items;
    }

    /// The levels that the shown cells of the grid show, in order.
    std::vector<int> Shown() const {
        std::vector<int> levels;
        // Inactive cells are skipped, since a grid may hold cells that show nothing at the moment.
        for (const Object* cell : grid->Scroll().Content().Children()) {
            if (cell->IsActive()) {
                levels.push_back(cell->Require<ItemObject>().ItemInformation->LevelItem);
            }
        }
        return levels;
    }

    // Asking for the cells changes the grid: those still waiting are made on the spot. Use Shown
    // to look without disturbing the wait.
    std::vector<Ref<ItemObject>> Cells() const {
        std::vector<Ref<ItemObject>> cells;
        grid->ForEachCell([&cells](ItemObject& cell) { cells.emplace_back(&cell); });
        return cells;
    }

    Ref<ItemGrid> grid;
    ItemPtr pressed;
};

TEST_F(ItemGridTest, ACrowdedGridIsTallAtOnceAndMakesItsLastCellsOverTheNextFrames) {
    constexpr auto kBatch = static_cast<int>(ItemGrid::kCellsAtOnce);
    // Two full batches and 7 more, so the cells need three rounds.
    const ItemList items = Items(2 * kBatch + 7);
    // The cells made later take the look too.
    std::set<const ItemInformation*> looked;
    grid->Show(items, [&looked](const ItemObject& cell) { looked.insert(cell.ItemInformation.get()); });
    // The height already covers all the items, so the scroll range does not jump as cells arrive.
    EXPECT_EQ(grid->Scroll().Content().Size().y, ItemGridHeight(2 * kBatch + 7));
    EXPECT_EQ(Shown().size(), kBatch);

    // A redraw leaves the waiting items alone; their cells show them as they are when made.
    items.back()->LevelItem = 98;
    grid->Redraw(items.back());
    EXPECT_EQ(Shown().size(), kBatch);
    Step();
    EXPECT_EQ(Shown().size(), 2 * kBatch);
    Step(2);
    ASSERT_EQ(Shown().size(), items.size());
    EXPECT_EQ(Shown().back(), 98);
    // The fourth cell of the second batch sits at index kBatch + 3, which shows that the order
    // holds across batches.
    EXPECT_EQ(Shown()[kBatch + 3], kBatch + 4);
    EXPECT_EQ(looked.size(), items.size());

    const std::string last = "Test/Item" + std::to_string(items.size() - 1);
    // The last cell lies outside the view and has to be scrolled in before it can be tapped.
    grid->Scroll().Reveal(Find(last));
    Step();
    Tap(last);
    EXPECT_EQ(pressed, items.back());
}

TEST_F(ItemGridTest, AskingForTheCellsOrShowingFewerItemsEndsTheWait) {
    constexpr auto kBatch = static_cast<int>(ItemGrid::kCellsAtOnce);
    grid->Show(Items(3 * kBatch));
    // This call must come before the one to Shown, because it is what makes the two waiting
    // batches.
    EXPECT_EQ(Cells().size(), 3 * kBatch);
    EXPECT_EQ(Shown().size(), 3 * kBatch);

    grid->Show(Items(4 * kBatch));
    // Replaces a list that still has three batches waiting. The five steps would bring those cells
    // out if the wait had survived.
    grid->Show(Items(2));
    Step(5);
    EXPECT_EQ(Shown(), std::vector<int>({1, 2}));
    EXPECT_EQ(grid->Scroll().Content().Size().y, ItemGridHeight(2));
}

TEST_F(ItemGridTest, AHiddenGridKeepsItsFirstCellAndMakesTheOthersAgainWhenShown) {
    constexpr auto kBatch = static_cast<int>(ItemGrid::kCellsAtOnce);
    const ItemList items = Items(kBatch + 5);
    grid->Show(items);
    Step();
    ASSERT_EQ(Shown().size(), items.size());

    // These references do not keep the cells alive, so they can tell which cell outlives the
    // hiding.
    const Ref<ItemObject> first = Cells().front();
    const Ref<ItemObject> last = Cells().back();
    Object& screen = Find("Test");
    screen.SetActive(false);
    EXPECT_EQ(grid->Scroll().Content().ChildCount(), 1);
    // Whoever kept a cell that has gone finds it empty.
    EXPECT_TRUE(first);
    EXPECT_FALSE(last);
    // Filled while hidden, it waits to be shown.
    items.back()->LevelItem = 98;
    grid->Show(items);
    Step();
    EXPECT_EQ(grid->Scroll().Content().ChildCount(), 1);

    screen.SetActive(true);
    // The first batch is there as soon as the screen is shown, without a step; the other 5 follow
    // in the next frame.
    EXPECT_EQ(Shown().size(), kBatch);
    Step();
    ASSERT_EQ(Shown().size(), items.size());
    EXPECT_EQ(Shown().front(), 1);
    EXPECT_EQ(Shown().back(), 98);
    const std::string lastAddress = "Test/Item" + std::to_string(items.size() - 1);
    grid->Scroll().Reveal(Find(lastAddress));
    Step();
    Tap(lastAddress);
    // Remade cells must report presses as the old ones did.
    EXPECT_EQ(pressed, items.back());
}

} // namespace

TEST_F(ItemGridTest, AGridTakenAwayTakesItsCellsWithIt) {
    grid->Show(Items(5));
    Step();
    // Taken before the grid is removed, because the scroll view stays and is looked at afterwards.
    ScrollView& scroll = grid->Scroll();
    grid->Remove();
    Step();
    EXPECT_EQ(scroll.Content().ChildCount(), 0);
    EXPECT_FALSE(IsShown("Test/Item0"));
}
