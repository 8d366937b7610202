/*
 * Exercises the book screen: five shelves of nine books, bought with gems in order along each
 * shelf. The tests drive the popup by control name and compare the totals on screen with the grid
 * saved in book-data.json. Hero values are read before and after buying to show that the bonuses
 * apply at once and after a restart.
 */
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Saves.h"

#include <cmath>

namespace {

using namespace support;
using Grid = std::vector<std::vector<int>>;

constexpr const char* kFile = "book-data.json";

// In the grid 0 is locked, 1 is on sale and 2 is bought, so a new shelf offers just its first
// book. Books are numbered across shelves: book 9 is row 1, column 0.
Grid FreshGrid() {
    return Grid(5, {1, 0, 0, 0, 0, 0, 0, 0, 0});
}

class BooksTest : public GameTest {
protected:
    void OpenWith(float gems) {
        WriteSave(kProfileFile, ProfileSave({.gems = gems}));
        Launch();
        Tap("Nav/Talent");
    }
    // Does not check that the sale went through. A refused purchase leaves the popup open, and one
    // test reads the popup after such a call.
    void Buy(int book) {
        Tap("Books/Book" + std::to_string(book));
        Tap("Book/Buy");
    }
    std::string Totals() const {
        return Text("Books/Attack") + " " + Text("Books/Defence") + " " + Text("Books/LifeSteal");
    }
    Grid SavedGrid() const { return ReadJson(kFile).at("ListState").get<Grid>(); }
};

TEST_F(BooksTest, AWholeRowStrengthensTheHeroAtOnceAndAfterARestart) {
    OpenWith(450);
    EXPECT_EQ(SavedGrid(), FreshGrid());
    EXPECT_EQ(Totals(), "0% 0% 0%");
    // Expected values are fixed before any purchase: the full row gives +55% attack and +65%
    // health. Attack is rounded down, while health is compared within 1.
    const double attack = std::floor(Number("Home/AttackValue") * 1.55);
    const double health = Number("Home/HealthValue") * 1.65;

    MissionSpy missions;
    Buy(9);
    EXPECT_EQ(Totals(), "3% 0% 0.1%");
    EXPECT_EQ(Text("Books/Book10/Cost"), "20");
    // The order matters, since each book goes on sale when the one before it is bought. The whole
    // row costs 450, which is all the gems there are.
    for (int book = 10; book < 18; ++book) {
        Buy(book);
    }
    EXPECT_EQ(missions.counts[game::MissionId::SpendGems], 450);

    Grid grid = FreshGrid();
    grid.at(1).assign(9, 2);
    const auto expectRowOwned = [&] {
        EXPECT_EQ(SavedGrid(), grid);
        EXPECT_EQ(Totals(), "55% 65% 4.6%");
        EXPECT_EQ(Number("Home/Gems"), 0);
        EXPECT_EQ(Number("Home/AttackValue"), attack);
        EXPECT_NEAR(Number("Home/HealthValue"), health, 1);
    };
    expectRowOwned();
    Restart();
    Tap("Nav/Talent");
    expectRowOwned();
}

TEST_F(BooksTest, LockedBoughtAndTooDearBooksSellNothing) {
    OpenWith(55);
    // Looking at a book that is on sale must leave no purchase behind on the button.
    Tap("Books/Book9");
    Tap("Book/Close");
    Buy(0);
    Buy(1);
    Tap("Books/Book9");
    Tap("Book/Close");
    const Grid grid = SavedGrid();

    // Book 1 has been bought and book 3 still waits for book 2. Both are opened after a book that
    // was on sale, so the buy button must be hidden again for them.
    for (const auto& [book, verdict] : {std::pair{"Books/Book1", "Book/Bought"}, {"Books/Book3", "Book/Locked"}}) {
        Tap(book);
        EXPECT_TRUE(IsShown(verdict));
        EXPECT_FALSE(IsShown("Book/Buy"));
        Tap("Book/Close");
    }

    // The first two books cost 30 together, leaving 25 of 55. The price label shows gems held over
    // price, and the refusal changes neither gems nor grid.
    Buy(2);
    EXPECT_EQ(Text("Book/Title"), "Level 3");
    EXPECT_EQ(Text("Book/Attack"), "ATK +5%");
    EXPECT_EQ(Text("Book/Defence"), "DEF +0%");
    EXPECT_EQ(Text("Book/Buy/Price"), "25/30");
    EXPECT_EQ(Number("Home/Gems"), 25);
    EXPECT_EQ(SavedGrid(), grid);
}

TEST_F(BooksTest, AShelfMovesOnToTheBookOnSaleAndCountsWhatIsLearned) {
    OpenWith(450);
    for (int book = 0; book < 7; ++book) {
        Buy(book);
    }
    Restart();
    Tap("Nav/Talent");
    EXPECT_EQ(Text("Books/MetalLearned"), "7/9");
    EXPECT_EQ(Text("Books/WoodLearned"), "0/9");
    const auto x = [this](const char* name) { return Find(name).WorldPosition().x; };
    // Unscrolled, book 7 in column 7 would stand to the right of book 14 in column 5 of the next
    // row. Being to its left proves that the first shelf has moved.
    EXPECT_LT(x("Books/Book7"), x("Books/Book14"));
}

TEST_F(BooksTest, AGridOfTheWrongShapeFailsStartUp) {
    // One fault per grid: a row missing, a row too many, a row one book short, a state above 2 and
    // a state below 0.
    std::vector<Grid> grids(5, FreshGrid());
    grids.at(0).pop_back();
    grids.at(1).push_back(FreshGrid().front());
    grids.at(2).back().pop_back();
    grids.at(3).back().back() = 3;
    grids.at(4).front().front() = -1;
    for (const Grid& grid : grids) {
        ExpectFailedStartUp(kFile, nlohmann::json{{"ListState", grid}}.dump());
    }
}

} // namespace
