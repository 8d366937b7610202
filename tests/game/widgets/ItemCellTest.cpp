/*
 * Checks how an item cell and the list of rank unlocks draw what they are given. The fixture
 * builds both on one test screen and keeps references to them, so a test calls the widget directly
 * and then reads texts and sprites back from the scene. Since a widget is reused for one item
 * after another, the tests order their calls so that anything left from the previous state would
 * show.
 */
#include "scene/widgets/ItemCell.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/profile/Ranks.h"
#include "scene/Layers.h"
#include "scene/widgets/UnlockList.h"
#include "support/GameTest.h"

namespace {

using namespace scene;

class ItemCellTest : public support::GameTest {
protected:
    void SetUp() override {
        options.buildScene = [this](World& world) {
            world.Build([&] {
                Object& screen = kit::Screen(Layers(world).popups, "Test");
                cell = BuildItemCell(screen, "Cell", kit::Centre(0, -400, kItemCellSize, kItemCellSize));
                list = BuildUnlockList(screen, kit::Centre(0, 0, 700, kUnlockListHeight));
            });
        };
        Launch();
    }

    // Levels count from zero here while the cell shows them from one, so level 0 reads as Lv 1.
    // The maximum follows from the rank.
    void Show(RankItem rank, int level) const {
        auto item = std::make_shared<ItemInformation>();
        item->RankItem = rank;
        item->LevelItem = level;
        item->MaxLevelItem = MaxLevelInRank(rank);
        cell->Show(item);
    }

    /// Whether the cell shows an image of that sprite.
    bool Shows(const Sprite& sprite) const {
        // Hidden objects do not count, so an overlay that is switched off but still in the tree
        // reads as absent. Objects without an image are passed over before their sprite is asked
        // for.
        return cell->Owner().Search([&](const Object& object) {
            return object.IsShown() && object.Get<Image>() != nullptr && object.Get<Image>()->GetSprite() == sprite;
        }) != nullptr;
    }

    Ref<ItemObject> cell;
    Ref<ItemUnlockSkillVisual> list;
};

TEST_F(ItemCellTest, ShowsTheLevelAndTheGradeOfEachRankFamily) {
    // No item has been shown yet, and drawing without one is an error, not an empty cell.
    EXPECT_THROW(cell->SetUpUIForItem(), Error);

    struct Case {
        RankItem rank;
        std::string grade;
        Sprite badge;
    };
    // The grade is one less than the number in the rank, so Excellent2 shows 1 and Legend5 shows
    // 4. The first rank of a family has none, and the badge follows the family. Ranks without a
    // grade come after ranks with one, to prove that the old grade is hidden again.
    for (const auto& [rank, grade, badge] : std::vector<Case>{{RankItem::Excellent2, "1", "items/grade-1"},
                                                              {RankItem::Better, "", {}},
                                                              {RankItem::Epic4, "3", "items/grade-2"},
                                                              {RankItem::Excellent1, "", {}},
                                                              {RankItem::Legend1, "", {}},
                                                              {RankItem::Legend5, "4", "items/grade-3"}}) {
        SCOPED_TRACE(Name(rank));
        Show(rank, 0);
        ASSERT_EQ(IsShown("Test/Cell/Grade"), !grade.empty());
        if (!grade.empty()) {
            EXPECT_EQ(Text("Test/Cell/Grade"), grade);
            EXPECT_TRUE(Shows(badge));
        }
    }
    // Still the last case of the loop: Legend5 at level 0.
    EXPECT_EQ(Text("Test/Cell/Level"), "Lv 1/150");

    // Level 149 is the last of the 150, and its text is long enough to be laid out at the smallest
    // size.
    Show(RankItem::Legend5, 149);
    EXPECT_EQ(Get<Label>("Test/Cell/Level").Laid().size, theme::kSmallestText);
    // Setting by level alone shows no maximum and uses the other form, with a dot.
    cell->SetUpUiForItemByLevel(0);
    EXPECT_EQ(Text("Test/Cell/Level"), "Lv.1");
}

TEST_F(ItemCellTest, EachOverlayReplacesTheOneBefore) {
    // Gives the grey cover, the lock and the tick in that order, so one comparison shows which
    // overlay is on and that the others are off.
    const auto greyLockTick = [this] {
        return std::array{Shows("ui/round"), Shows("icons/lock"), Shows("icons/tick")};
    };
    Show(RankItem::Normal, 0);
    cell->MergeLockState();
    EXPECT_EQ(greyLockTick(), (std::array{true, true, false}));
    cell->MergeChooseState();
    EXPECT_EQ(greyLockTick(), (std::array{true, false, true}));
    cell->SetUiShowUpResourceItem();
    EXPECT_EQ(greyLockTick(), (std::array{true, false, false}));
    cell->SetDefaultUIState();
    EXPECT_EQ(greyLockTick(), (std::array{false, false, false}));
}

TEST_F(ItemCellTest, TheUnlockListGreysTheRanksAboveTheItems) {
    const ItemUnlockAbility abilities{{{RankItem::Normal, {AbilityUnlock::BonusHp, 5}},
                                       {RankItem::Excellent1, {AbilityUnlock::BonusGold, 1}},
                                       {RankItem::Epic1, {AbilityUnlock::BonusCriticalChance, 2.5F}},
                                       {RankItem::Legend1, {AbilityUnlock::BonusExp, 10}}}};
    // The first call unlocks all four lines. The second must grey Legend1 again and replace the
    // lines instead of adding to them.
    list->SetUpProperty(abilities, RankItem::Legend5);
    list->SetUpProperty(abilities, RankItem::Epic1);

    // An item of exactly the rank a line asks for has it unlocked. In a locked line the value
    // loses its own colour too.
    EXPECT_EQ(Text("Test/Unlock2"), "<color=#ffffff>Bonus Critical Chance</color><color=#82ff43> +2.5%</color>");
    EXPECT_EQ(Text("Test/Unlock3"), "<color=#7d7673>Bonus Exp +10%</color>");
    const Object& content = list->Owner().Find("Content");
    EXPECT_EQ(content.Size().y, 175);
    std::vector<std::string> icons;
    for (const Object* line : content.Children()) {
        icons.push_back(line->Child(0).Require<Image>().GetSprite().name);
    }
    // Four icons after two calls, so the lines were not doubled. The icon's number follows the
    // rank family, and a locked line takes another sprite.
    EXPECT_EQ(icons,
              (std::vector<std::string>{"items/unlock-1", "items/unlock-3", "items/unlock-4", "items/locked-5"}));
}

} // namespace
