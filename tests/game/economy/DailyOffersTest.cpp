/*
 * Launches the whole game on prepared inventories and checks the shop's five daily offers, both in
 * the save files and on screen. One file holds the items and whether they are sold, the other the
 * prices and discounts. Inventory and profile saves are written while no game runs, because the
 * start-up reads them, and a launch on a later day draws new offers.
 */
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Saves.h"

#include <set>

namespace {

using namespace game;
using namespace support;
using namespace std::chrono_literals;
using enum RankItem;
using nlohmann::json;

constexpr const char* kOffersFile = "daily-item-reward.json";
constexpr const char* kPricesFile = "discount-daily-data.json";

class DailyOffersTest : public GameTest {
protected:
    // Returns one field of each saved offer, in the order of the shop's cards, so index 0 is the
    // first offer.
    std::vector<int> Offered(const char* key) const {
        const json saved = ReadJson(kOffersFile);
        std::vector<int> values;
        for (const json& item : saved["ListItem"]) {
            values.push_back(item[key]);
        }
        return values;
    }
    /// Six items that are worth no offer, and the given ones.
    void Own(std::vector<Item> items) const {
        // The filler lifts the inventory above the five items of the small-inventory test, where
        // the offered rows are not simply the lowest ones.
        for (int row = 10; row < 16; ++row) {
            items.push_back({.row = row});
        }
        WriteSave(kInventoryFile, InventorySave(items));
    }
    static float Gold() { return ResourceManager::Instance().GetQuantityResourceByType(TypeResource::Gold); }
};

TEST_F(DailyOffersTest, ASmallInventoryGetsFiveDifferentNormalItemsThatLastTheDay) {
    WriteSave(kInventoryFile, InventorySave(std::vector<Item>(5, {.row = 3, .rank = Epic1})));
    Launch();
    const std::vector<int> rows = Offered("IdInformation");
    EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), 5);
    EXPECT_LT(*std::ranges::max_element(rows), 20);
    EXPECT_NE(rows, (std::vector{0, 1, 2, 3, 4}));
    EXPECT_EQ(Offered("Rank"), std::vector(5, 1));

    const std::string prices = ReadSave(kPricesFile);
    // Two hours later it is still the same day, so the other seed must change nothing: the offers
    // come from the file, not from a repeated draw.
    Restart({.after = 2h, .seed = 2});
    EXPECT_EQ(Offered("IdInformation"), rows);
    EXPECT_EQ(ReadSave(kPricesFile), prices);

    Restart({.after = 24h, .seed = 2});
    EXPECT_NE(Offered("IdInformation"), rows);
}

TEST_F(DailyOffersTest, TheFirstOfferIsTheCopyThatAMergeLacks) {
    struct Case {
        std::vector<Item> owned;
        std::vector<int> rows;
        RankItem firstRank;
    };
    // Two Good copies of row 2 lack a third, so row 2 leads and the rest skip it: 2, 0, 1, 3, 4.
    // Three copies lack none, two Epic1 or one Legend5 earn no offer, but a single Legend4 does.
    const std::vector<Case> cases = {
        {{}, {0, 1, 2, 3, 4}, Normal},
        {{{2, Good}, {2, Good}}, {2, 0, 1, 3, 4}, Good},
        {{{2, Good}, {2, Good}, {2, Good}, {7, Epic1}, {7, Epic1}, {8, Legend5}}, {0, 1, 2, 3, 4}, Normal},
        {{{25, Legend4}}, {25, 0, 1, 2, 3}, Legend4},
    };
    for (const Case& test : cases) {
        Own(test.owned);
        // Each case needs a day of its own, since offers already drawn for today would be kept.
        Launch({.after = 24h});
        const std::vector<int> ranks = Offered("Rank");
        EXPECT_EQ(Offered("IdInformation"), test.rows);
        EXPECT_EQ(ranks[0], static_cast<int>(test.firstRank));
        EXPECT_TRUE(ranks[1] == ranks[2] && ranks[1] <= 2 && ranks[3] == ranks[4] && ranks[3] <= 3);
        Quit();
    }
}

TEST_F(DailyOffersTest, TheFirstThreeCostARoundShareOfTheirRanksPrice) {
    // The percentage is the share still to pay: rank 1 at 65 costs 500 * 65 / 100 = 325. A saved 0
    // means no discount, so the last two offers cost the full price and show no percentage.
    const std::map<int, double> fullPrice = {{1, 500}, {2, 1000}, {3, 4000}, {4, 8000}};
    const std::vector<std::pair<int, int>> ranges = {{50, 70}, {35, 55}, {15, 45}, {0, 0}, {0, 0}};
    Own({{6, Excellent1}});
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Launch({.after = 24h, .seed = seed});
        Tap("Nav/Shop");
        const json saved = ReadJson(kPricesFile);
        for (std::size_t offer = 0; offer < ranges.size(); ++offer) {
            const int percent = saved["_listDiscountPercent"][offer];
            EXPECT_TRUE(percent % 5 == 0 && percent >= ranges[offer].first && percent <= ranges[offer].second);
            const std::string card = "Shop/Offer" + std::to_string(offer);
            EXPECT_NEAR(Number(card + "/Price"),
                        fullPrice.at(Offered("Rank")[offer]) * (percent > 0 ? percent : 100) / 100, 1);
            EXPECT_EQ(IsShown(card + "/Percent"), percent > 0);
        }
    }
}

TEST_F(DailyOffersTest, AnOfferSellsOnceAndOnlyToWhoCanPay) {
    WriteSave(kProfileFile, ProfileSave({.gold = 499}));
    Launch();
    MissionSpy missions;
    Tap("Nav/Shop");
    Tap("Shop/Offer3");
    // The fourth offer has no discount and a small inventory is offered normal items, which fixes
    // the price at 500, one more than the gold at hand.
    EXPECT_EQ(Text("Offer/Price"), "500");
    EXPECT_EQ(Text("Offer/Level"), "Level:1/10");
    EXPECT_TRUE(IsShown("Offer/Buy/Short"));
    Tap("Offer/Buy");
    EXPECT_EQ(Gold(), 499);
    Tap("Offer/Close");

    ResourceManager::Instance().AddResourceByType(TypeResource::Gold, 1);
    Tap("Shop/Offer3/Item");
    EXPECT_FALSE(IsShown("Offer/Buy/Short"));
    Tap("Offer/Buy");
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(missions.counts[MissionId::GetEquipment], 1);
    EXPECT_TRUE(IsShown("Reward/Level0"));
    Tap("Reward/Close");

    // The first pass checks the session that sold the item, the second a launch after a kill, so
    // the sale has to be on disk without an orderly quit.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(PlayerProfile::Instance().ListItemInformation().size(), 2);
        EXPECT_TRUE(IsShown("Shop/Offer3/Sold"));
        EXPECT_FALSE(IsShown("Shop/Offer4/Sold"));
        Tap("Shop/Offer3");
        Tap("Shop/Offer3/Item");
        EXPECT_FALSE(IsShown("Offer/Buy"));
        Kill();
        Launch();
        Tap("Nav/Shop");
    }

    Quit();
    // Losing the prices alone redraws the offers too, which clears the sold mark.
    RemoveSave(kPricesFile);
    Launch();
    EXPECT_EQ(ReadJson(kOffersFile)["ListState"], json(std::vector(5, false)));
}

TEST_F(DailyOffersTest, ImpossibleFilesFailTheStart) {
    const std::vector<std::pair<const char*, std::function<void(json&)>>> cases = {
        {kOffersFile, [](json& saved) { saved["ListItem"].push_back(saved["ListItem"][0]); }},
        {kOffersFile, [](json& saved) { saved["ListState"].erase(0); }},
        {kOffersFile, [](json& saved) { saved["ListItem"][2]["Rank"] = 99; }},
        {kOffersFile, [](json& saved) { saved["ListItem"][1]["ItemState"] = 1; }},
        {kPricesFile, [](json& saved) { saved["_listDiscount"].erase(0); }},
        {kPricesFile, [](json& saved) { saved["_listDiscount"][1] = -5; }},
        {kPricesFile, [](json& saved) { saved["_listDiscountPercent"].erase(0); }},
    };
    Launch();
    Quit();
    for (const auto& [file, spoil] : cases) {
        const std::string good = ReadSave(file);
        json saved = ReadJson(file);
        spoil(saved);
        ExpectFailedStartUp(file, saved.dump());
        // Puts the sound text back, so the next case has a single fault.
        WriteSave(file, good);
    }
}

} // namespace
