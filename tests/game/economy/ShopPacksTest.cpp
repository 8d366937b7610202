#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "support/Doors.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using namespace support;

class ShopPacksTest : public GameTest {
protected:
    void OpenShop() {
        Launch();
        Tap("Nav/Shop");
    }
    int Page() const {
        int page = 0;
        while (page < 6 && !Find(Pack(page)).Parent()->IsActive()) {
            ++page;
        }
        return page;
    }
    void Buy(int pack) {
        Tap("Shop/Page" + std::to_string(pack));
        Tap(Pack(pack));
    }
    void Swipe(Vec2 from, float travel) {
        Drag(from, from + Vec2(travel, 0));
        Step();
    }
    static std::string Pack(int index) { return "Shop/Pack" + std::to_string(index); }
    static float Owned(TypeResource type) { return ResourceManager::Instance().GetQuantityResourceByType(type); }
    static const ItemList& Items() { return PlayerProfile::Instance().ListItemInformation(); }
};

TEST_F(ShopPacksTest, GemPacksPayWhatTheirTileSaysWhenThePopupCloses) {
    const std::vector<std::tuple<const char*, float, const char*>> packs = {
        {"Shop/Gems0", 100, "x100"},    {"Shop/Gems1", 550, "x550"},      {"Shop/Gems2", 1300, "x1.300"},
        {"Shop/Gems3", 3300, "x3.300"}, {"Shop/Gems4", 12500, "x12.500"}, {"Shop/Gems5", 50000, "x50.000"},
        {"Shop/Gems0", 100, "x100"}};
    OpenShop();
    MissionSpy missions;
    for (const auto& [control, gems, tile] : packs) {
        const float before = Owned(TypeResource::Ruby);
        Tap(control);
        EXPECT_EQ(Text("Purchase/Title"), "Purchase Completed");
        EXPECT_EQ(Owned(TypeResource::Ruby), before);
        Tap("Purchase/Close");
        EXPECT_EQ(Text("Reward/Amount0"), tile);
        Tap("Reward/Close");
        Wait(3);
        EXPECT_EQ(Owned(TypeResource::Ruby), before + gems);
    }
    EXPECT_EQ(missions.counts[MissionId::BuyAtStore], 7);
}

TEST_F(ShopPacksTest, AStarterPackIsGrantedWhileItsPageIsAwayAndSoldOnlyOnce) {
    OpenShop();
    Buy(3);
    WaitUntil([this] { return Page() != 3; });
    const float gold = Owned(TypeResource::Gold);
    Tap("Purchase/Close");
    EXPECT_EQ(Owned(TypeResource::Gold), gold + 70000);
    EXPECT_EQ(Owned(TypeResource::Ruby), 760);
    EXPECT_EQ(Items().front()->RankItem, RankItem::Epic1);
    EXPECT_NEAR(Items().front()->IDInformation, 17, 2);
    Wait(0.3);
    EXPECT_EQ(Text("Reward/Amount0"), "x70.000");
    EXPECT_EQ(Text("Reward/Amount1"), "x700");
    const Object& tiles = *Find("Reward/Amount0").Parent()->Parent();
    EXPECT_EQ(tiles.ChildCount(), 2);
    Wait(0.2);
    EXPECT_EQ(tiles.ChildCount(), 3);
    Tap("Reward/Close");
    Tap("Shop/Page3");
    EXPECT_FALSE(CanTap(Pack(3)));

    OpenShop();
    Tap("Shop/Page3");
    EXPECT_TRUE(IsShown("Shop/PackSold"));
    EXPECT_FALSE(CanTap(Pack(3)));
    Buy(2);
    Tap("Purchase/Close");
    Tap("Reward/Close");
    Wait(1);
    EXPECT_EQ(Owned(TypeResource::Ruby), 760 + 600);
    EXPECT_EQ(Items().size(), 3);
}

TEST_F(ShopPacksTest, PauseAndQuitSettleAPurchaseExactlyOnce) {
    OpenShop();
    Buy(0);
    Pause();
    EXPECT_FALSE(IsShown("Purchase/Close"));
    EXPECT_EQ(Owned(TypeResource::Ruby), 460);
    Pause();
    Tap("Reward/Close");
    Buy(1);
    OpenShop();
    EXPECT_EQ(Owned(TypeResource::Ruby), 960);
    Tap("Shop/Gems0");
    Restart();
    EXPECT_EQ(Owned(TypeResource::Ruby), 1060);
    EXPECT_EQ(Items().size(), 3);
}

TEST_F(ShopPacksTest, TheWrongNumberOfFlagsFailsTheStart) {
    ExpectFailedStartUp("startpack-item.json", R"({"_startPack": [true]})");
    ExpectFailedStartUp("startpack-item.json", R"({"_startPack": [true, true, true, true, true, true, true]})");
}

TEST_F(ShopPacksTest, TheCarouselWrapsAndWaitsFiveSecondsAfterAnyChange) {
    OpenShop();
    Wait(4.5);
    EXPECT_EQ(Page(), 0);
    Wait(2.5);
    EXPECT_EQ(Page(), 1);
    Tap("Shop/Previous");
    Tap("Shop/Previous");
    Wait(4.5);
    EXPECT_EQ(Page(), 5);
    Wait(0.6);
    EXPECT_EQ(Page(), 0);
    Tap("Shop/Next");
    EXPECT_EQ(Page(), 1);
}

TEST_F(ShopPacksTest, OnlyALongSwipeOnTheVisibleCarouselTurnsItAndNoneBuys) {
    OpenShop();
    const Vec2 buy(830, Find(Pack(0)).ScreenRect().Centre().y);
    Swipe(buy, -50);
    EXPECT_EQ(Page(), 0);
    Swipe(buy, -51);
    EXPECT_EQ(Page(), 1);
    Swipe(buy, 51);
    EXPECT_EQ(Page(), 0);
    EXPECT_FALSE(IsShown("Purchase/Close"));

    Swipe(buy + Vec2(0, 400), -300);
    Tap("Shop/Offer0");
    Swipe(buy, -300);
    Tap("Offer/Close");
    Tap("Nav/Shop");
    Swipe(buy, -300);
    EXPECT_EQ(Page(), 0);
}

} // namespace
