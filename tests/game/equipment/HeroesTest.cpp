/*
 * Covers the hero cards, the unlocking of the second hero and the talent tree each hero owns. The
 * tests tap through the character tab, then compare the screen with hero.json and talent.json.
 * SetUp launches once, so those files exist before a test edits them and restarts. The last two
 * tests separate damaged saves that are put right on loading from those that must stop the start.
 */
#include "engine/widgets/Image.h"
#include "support/GameTest.h"
#include "support/Json.h"

namespace {

using nlohmann::json;

class HeroesTest : public support::GameTest {
protected:
    void SetUp() override { Launch(); }

    void Open() {
        Tap("Nav/Character");
        Tap("Character/Power");
    }
    void RestartAndOpen() {
        Restart();
        Open();
    }
    // Makes the three taps without checking the outcome, so it also serves the test in which the
    // unlock is refused.
    void UnlockSecondHero() {
        for (const char* control : {"Heroes/Card1", "Heroes/Upgrade", "HeroUnlock/Unlock"}) {
            Tap(control);
        }
    }

    // Reads the file on each call, so it reports what has been saved rather than what the running
    // game holds.
    json SavedHero(int id) const { return ReadJson("hero.json")["_heroProperties"][id]; }
    bool Has(const char* card, const char* frame) const { return Find(card).Find(frame).IsActive(); }
    /// A '1' for each of the talent screen's objects of that name that is on.
    std::string Pattern(const std::string& name, int count) const {
        std::string pattern;
        for (int position = 0; position < count; ++position) {
            pattern += Find("Talents").Find(name + std::to_string(position)).IsActive() ? '1' : '0';
        }
        return pattern;
    }
    std::string SavedStatuses(int tree) const {
        // Kept in a local because the loop walks references into it; a temporary could be gone
        // before the first talent is read.
        const json saved = ReadJson("talent.json");
        std::string statuses;
        for (const json& talent : saved["_talentSystem"][tree]["_talentProperty"]) {
            statuses += talent["Type"].dump();
        }
        return statuses;
    }
};

TEST_F(HeroesTest, SecondHeroIsUnlockedThenChosenAndStaysSo) {
    Open();
    EXPECT_FALSE(CanTap("Talents/Upgrade"));
    Tap("Heroes/Card1");
    EXPECT_FALSE(CanTap("Heroes/Enhance"));
    Tap("Heroes/Swap");
    // Swapping to a locked hero must leave the first one chosen in the save.
    EXPECT_EQ(SavedHero(0)["IsChoose"], 1) << "a locked hero cannot be chosen";

    Tap("Heroes/Upgrade");
    EXPECT_EQ(Text("HeroUnlock/Pieces"), "x50/50");
    EXPECT_EQ(Text("HeroUnlock/Price"), "49.99 $");
    // Looks through the whole popup for an image with the second hero's portrait, so the check
    // does not depend on where the image sits.
    EXPECT_TRUE(Find("HeroUnlock").Search([](const engine::Object& object) {
        const auto* image = object.Get<engine::Image>();
        return image != nullptr && image->GetSprite().name == "portraits/avatar-2";
    }));
    Tap("HeroUnlock/Unlock");
    EXPECT_FALSE(Has("Heroes/Card1", "LockFrame"));
    // The unlock spends all 50 pieces and clears the target as well.
    EXPECT_EQ(SavedHero(1)["Count"], 0);
    EXPECT_EQ(SavedHero(1)["Target"], 0);
    Tap("Heroes/Swap");

    RestartAndOpen();
    EXPECT_FALSE(Has("Heroes/Card0", "SelectFrame"));
    EXPECT_TRUE(Has("Heroes/Card1", "SelectFrame"));
    EXPECT_FALSE(Has("Heroes/Card1", "LockFrame"));
    // The chosen hero and the selected card are separate. After a launch the talent screen names
    // the chosen hero, yet Enhance goes by the selected card, which is the first.
    EXPECT_EQ(Text("Talents/Name"), "Yue");
    Tap("Heroes/Enhance");
    EXPECT_EQ(Text("Talents/Name"), "Ren") << "the first card is the selected one after a launch";
}

TEST_F(HeroesTest, TooFewPiecesUnlockNothing) {
    // One piece below the 50 required. The refused popup stays open and is closed by hand below.
    EditJson("hero.json", [](json& save) { save["_heroProperties"][1]["Count"] = 49; });
    RestartAndOpen();
    UnlockSecondHero();
    EXPECT_EQ(SavedHero(1)["UnLockHero"], 0);
    Tap("HeroUnlock/Close");
    EXPECT_TRUE(Has("Heroes/Card1", "LockFrame"));
}

TEST_F(HeroesTest, TalentsUnlockInOrderAndStopAtFive) {
    struct Stage {
        const char *statuses, *stars, *locks, *cost;
    };
    Open();
    Tap("Heroes/Enhance");
    // Each row describes the screen before its tap. Status 1 marks the next talent and 2 a bought
    // one, so the first tap turns 10000 into 21000. The three ability locks open with the first,
    // third and fifth talents.
    for (const Stage& stage : {
             Stage{"10000", "00000", "111", "/10"},
             Stage{"21000", "10000", "011", "/20"},
             Stage{"22100", "11000", "011", "/30"},
             Stage{"22210", "11100", "001", "/40"},
             Stage{"22221", "11110", "001", "/50"},
             Stage{"22222", "11111", "000", "All upgrade"},
         }) {
        EXPECT_EQ(SavedStatuses(0), stage.statuses);
        EXPECT_EQ(Pattern("Star", 5), stage.stars);
        EXPECT_EQ(Pattern("AbilityLock", 3), stage.locks);
        EXPECT_EQ(Text("Talents/Cost"), stage.cost);
        Tap("Talents/Upgrade");
    }
    // Six taps were made but the count stays at 5, so tapping a full tree adds nothing.
    EXPECT_EQ(ReadJson("talent.json")["_count"], json({5, 0}));
}

TEST_F(HeroesTest, EachTreeKeepsItsOwnProgressAndBonusAcrossARestart) {
    Open();
    UnlockSecondHero();
    // Gives the second hero one talent and the first hero three, so that mixed-up trees would
    // show.
    for (const char* control : {"Heroes/Card1", "Heroes/Enhance", "Talents/Upgrade", "Talents/Close", "Heroes/Card0",
                                "Heroes/Enhance", "Talents/Upgrade", "Talents/Upgrade", "Talents/Upgrade"}) {
        Tap(control);
    }
    // The bonus is 15% of the attack in whole numbers, multiplied before dividing: an attack of 10
    // gives 150 / 100 = 1.
    const std::string bonus = std::to_string(static_cast<int>(Number("Talents/AttackValue")) * 15 / 100);
    // Stops the test if the attack is too small for the bonus to show, since the text checks would
    // then prove little.
    ASSERT_NE(bonus, "0");
    EXPECT_EQ(Text("Talents/Bonus"), "(" + bonus + ")");

    RestartAndOpen();
    EXPECT_TRUE(Logged("talent add load 15 5 0"));
    EXPECT_EQ(Text("Talents/Bonus"), "(+" + bonus + ")");
    EXPECT_EQ(Text("Talents/Node0"), "Iron Grip +10%");
    Tap("Heroes/Card1");
    EXPECT_EQ(Pattern("Star", 5), "10000");
    // The second tree has prices of its own: after one talent it asks 25, where the first tree
    // asks 20.
    EXPECT_EQ(Text("Talents/Cost"), "/25");
}

TEST_F(HeroesTest, ClosingOrLeavingTheTabReturnsToTheCharacter) {
    Open();
    EXPECT_FALSE(CanTap("Character/Power"));
    Tap("Heroes/Close");
    Tap("Character/Power");
    Tap("Heroes/Enhance");
    // Leaves from the talent screen by the tab instead of the close button. Opening again must
    // land on the hero cards, not on the talents left behind.
    Tap("Nav/Character");
    Open();
    EXPECT_TRUE(CanTap("Heroes/Swap"));
}

TEST_F(HeroesTest, ShortOrOverfullSavesArePlayable) {
    // A missing second hero and a count of 9 in a tree of five are both tolerated: the card cannot
    // be tapped and the tree counts as full.
    EditJson("hero.json", [](json& save) { save["_heroProperties"].erase(1); });
    EditJson("talent.json", [](json& save) { save["_count"][0] = 9; });
    RestartAndOpen();
    EXPECT_FALSE(CanTap("Heroes/Card1"));
    Tap("Heroes/Enhance");
    Tap("Talents/Upgrade");
    EXPECT_EQ(Pattern("Star", 5), "11111");
    EXPECT_EQ(Text("Talents/Cost"), "All upgrade");

    WriteSave("hero.json", R"({"_heroProperties":[]})");
    WriteSave("talent.json", R"({"_talentSystem":[],"_count":[]})");
    RestartAndOpen();
    for (const char* control : {"Heroes/Swap", "Heroes/Enhance", "Talents/Upgrade"}) {
        Tap(control);
    }
    // Empty lists are filled in at the start, so the single upgrade is counted for the first hero
    // and the second stays at 0.
    EXPECT_EQ(ReadJson("talent.json")["_count"], json({1, 0}));
}

TEST_F(HeroesTest, MisshapenSavesFailTheStartUp) {
    struct Damage {
        const char *file, *operation, *path;
        json value;
    };
    Quit();
    // Each row is one JSON Patch operation. The path ending in "-" appends a third hero, and the
    // empty value given with "remove" is ignored. Others repeat a hero's ID, mark two heroes as
    // chosen, or shorten a list. Unlike the empty lists above, a list with one entry missing here
    // is refused.
    for (const Damage& damage : {
             Damage{"hero.json", "add", "/_heroProperties/-", SavedHero(1)},
             Damage{"hero.json", "replace", "/_heroProperties/1/IDHero", 0},
             Damage{"hero.json", "replace", "/_heroProperties/1/IsChoose", 1},
             Damage{"hero.json", "replace", "/_heroProperties/1/ImgHero", 99},
             Damage{"talent.json", "remove", "/_talentSystem/1", {}},
             Damage{"talent.json", "remove", "/_count/1", {}},
             Damage{"talent.json", "replace", "/_count/0", -1},
             Damage{"talent.json", "remove", "/_talentSystem/0/_talentProperty/4", {}},
             Damage{"talent.json", "replace", "/_talentSystem/0/_talentProperty/0/TalentType", 3},
         }) {
        SCOPED_TRACE(damage.path);
        const json sound = ReadJson(damage.file);
        const json patch{{"op", damage.operation}, {"path", damage.path}, {"value", damage.value}};
        // patch returns a changed copy and leaves the original intact, so the file can be restored
        // afterwards and each damage is tested alone.
        ExpectFailedStartUp(damage.file, sound.patch(json::array({patch})).dump());
        WriteJson(damage.file, sound);
    }
}

} // namespace
