/*
 * Holds the lessons as a list of steps, each with a text, a target, an action that arranges the
 * screens and, where needed, a test that tells whether the step has become pointless. `Screens`
 * does the arranging by pressing the same buttons and toggles as a player, so a step can begin
 * from whatever is open. `AddResumeRecords` then derives from each step's position what a
 * restarted game must restore. Buttons and screens are looked up while the list is built, so they
 * must exist by then.
 */
#include "scene/shell/TutorialScript.h"

#include "engine/widgets/Button.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/economy/ShopManager.h"
#include "game/economy/chests/ChestOdds.h"
#include "game/equipment/BookObject.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "game/shell/TutorialManager.h"
#include "game/widgets/ItemObject.h"

namespace scene {
namespace {

// Positions, counted from 0, in the list that `TutorialScript` builds. Adding or removing a step
// ahead of one of these means changing the number too.
constexpr int kAutoStep = 2;
constexpr int kAttackStep = 3;
constexpr int kWearStep = 6;
constexpr int kSlotStep = 7;
constexpr int kPlayStep = 13;

/// The screens, as far as the steps have to look at them and arrange them.
struct Screens {
    /// Opens this tab, or none, and closes every popup but the one given.
    void ShowOnly(std::optional<Tab> tab, const Object* keptPopup = nullptr) const {
        // The upper layer goes first, so a popup lying over another is closed before the one
        // beneath it.
        for (const Object* layer : {&upperPopups, &popups}) {
            for (int position = 0; position < layer->ChildCount(); ++position) {
                if (const Object& popup = layer->Child(position); &popup != keptPopup && popup.IsInView()) {
                    Close(popup);
                }
            }
        }
        for (std::size_t position = 0; position < kTabCount; ++position) {
            // Toggles only tabs whose state is wrong. With Shop open and Character wanted, Shop is
            // toggled shut and Character open; with no tab wanted the comparison is false for
            // each, so open ones close. `IsOpen` is asked afresh on each round, so a tab that an
            // earlier toggle has closed is not opened again.
            if (const auto each = static_cast<Tab>(position); navigation.IsOpen(each) != (each == tab)) {
                navigation.Toggle(each);
            }
        }
    }

    /// The same, with a popup that a press on `opener` brings up.
    void ShowPopup(Tab tab, const Object& popup, const Object& opener) const {
        ShowOnly(tab, &popup);
        // A popup that is already up is left as it is. If the opener is not visible either,
        // nothing is pressed and the popup stays closed.
        if (!popup.IsShown() && opener.IsShown()) {
            opener.Require<Button>().onClick();
        }
    }

    /// The same, with the list that holds the target kept still, as the wheel and a drag get through the hole.
    void ShowInList(Tab tab, const Object& target, float offset) const {
        ShowOnly(tab);
        // Starts at the target and climbs to the root, so each list around the target is scrolled,
        // not just the nearest.
        for (const Object* above = &target; above != nullptr; above = above->Parent()) {
            if (auto* list = above->Get<ScrollView>()) {
                list->ScrollTo(offset);
            }
        }
    }

    // Presses the popup's own visible Close button, so that whatever is bound to it runs as well.
    // A popup without one stays open.
    static void Close(const Object& popup) {
        const Object* close = popup.Search([](const Object& each) { return each.name == "Close" && each.IsShown(); });
        if (close != nullptr) {
            close->Require<Button>().onClick();
        }
    }

    // References, so the copies of this struct kept in the steps' lambdas act on the same objects,
    // which have to outlive them.
    DownUIPopupManager& navigation;
    Object& popups;
    Object& upperPopups;
};

float Owned(TypeResource type) {
    return ResourceManager::Instance().GetQuantityResourceByType(type);
}

// Looked up on each call, so the tests that use it see the present level and cost and not those at
// building time.
const PropertyUpgradeElement& Attack() {
    return PlayerProfile::Instance().AbilityProperties.at(Ability::ATTACK);
}

/// The slot in which the cell's item is worn or, failing that, the weapon's.
ItemHolder& SlotOf(const ItemObject& cell) {
    // The answer changes once the item is put on, so callers ask again each time and do not keep
    // the slot.
    const ItemPtr& item = cell.ItemInformation;
    return *PlayerProfile::Instance().TypeItemInformation.at(item && item->IsWorn() ? item->TypeItem
                                                                                    : TypeItem::Weapon);
}

// Ends a lesson. A lesson runs from a step with `waitsForGate` to the next step that calls this: 3
// alone, 4 to 10, 11 to 13 and 14 to 17.
void ReleaseWaves() {
    TutorialManager::Instance().SetStopSpawn(false);
}

/// The save does not say whether the first gate has paid. Gold can't be spent before it, so a purse that holds its
/// gift counts as paid, and restarting earns nothing.
void SkipPaidGate() {
    const WaveGate& gate = kWaveGates.front();
    // The level is tested as well because the gift may already be spent, which leaves the purse
    // short but the level above 0.
    if (Owned(TypeResource::Gold) >= gate.gold || Attack().Level > 0) {
        TutorialManager& tutorial = TutorialManager::Instance();
        // Wave count, halted spawning and opened lock are the same three things that a resume
        // record carries for later gates.
        tutorial.numberWaveCount = gate.attempt;
        tutorial.SetStopSpawn(true);
        tutorial.UnlockButton(gate.lock);
    }
}

/// Gives each step the record that takes up the step after it. A lesson that had not begun waits for its gate again.
void AddResumeRecords(std::vector<ScriptedStep>& script, Signal<>& onStartedUp) {
    // Needs the complete list, since a record depends on the step after its own and on all the
    // gates before that one.
    const int count = static_cast<int>(script.size());
    for (int done = 0; done < count; ++done) {
        ReInitTutorialStep& record = At(script, done).step.reInitTutorialStep;
        // The first record also serves a game that was left on the first step.
        record.index = done == 0 ? 0 : std::min(done + 1, count - 1);
        // Records 5 and 6 therefore both resume at step 6.
        if (record.index == kSlotStep) {
            // The slot is not known until the inventory is loaded.
            record.index = kWearStep;
        }
        // Gates are matched to waiting steps by order alone, so `kWaveGates` must follow the
        // script. Resuming at 11 passes the waiting steps 3 and 4: two locks are opened and the
        // wave count is that of the second gate.
        int gates = 0;
        for (int passed = 0; passed < record.index; ++passed) {
            if (At(script, passed).step.waitsForGate) {
                const WaveGate& gate = At(kWaveGates, gates++);
                record.waveCount = gate.attempt;
                record.listIndexUnlockButton.push_back(gate.lock);
            }
        }
        // This lock belongs to no gate but is opened during the lessons, so the loop above does
        // not find it.
        if (record.index >= kPlayStep) {
            record.listIndexUnlockButton.push_back(Lock::Play);
        }
        // Spawning is halted only in the middle of a lesson. Resuming at 5 has two gates behind it
        // and does not wait, so waves stop; resuming at 4 waits for its gate, so they run;
        // resuming at 2 has no gate behind it.
        record.isStopSpawn = gates > 0 && !At(script, record.index).step.waitsForGate;
        // The index is copied, because the step that holds the record is moved elsewhere later.
        // The signal is kept by reference and must still exist when this runs.
        record.eventSetup = [&onStartedUp, index = record.index] {
            // Step 3 meets both conditions: the gate may have been paid already, and the Auto
            // lesson lies behind it. Steps 0 to 2 meet only the first, and steps from 4 on only
            // the second.
            if (index <= kAttackStep) {
                onStartedUp.Add(kWholeScene, SkipPaidGate);
            }
            if (index > kAutoStep) {
                onStartedUp.Add(kWholeScene, [] { PlayerStateMachine::Instance().ClickAutoMaticModeEvent(); });
            }
        };
    }
}

} // namespace

std::function<void()> ShowingHome(const Layers& layers, const Navigation& navigation) {
    const Screens screens{navigation.manager, layers.popups, layers.upperPopups};
    // Captured by value, since the local object is gone by the time the action is called.
    return [screens] { screens.ShowOnly(std::nullopt); };
}

Button& FindButton(const Layers& layers, std::string_view address) {
    // For "Item/Close" this is "Close". Without a slash, `rfind` gives `npos`, which wraps to 0
    // when 1 is added, so the whole text is the name.
    const std::string_view name = address.substr(address.rfind('/') + 1);
    const Object* found = layers.screen.Search([name, address](const Object& each) {
        // Many popups may have a button called "Close", so the full address decides; the name is
        // compared first to rule out most objects early.
        return each.name == name && each.Get<Button>() != nullptr && each.Address() == address;
    });
    if (found == nullptr) {
        throw Error("the scene has no button " + std::string(address));
    }
    return found->Require<Button>();
}

// Matches only objects marked as screens, so an ordinary child with the same name is passed over.
// Throws when there is none, which shows a wrong name while the scene is built.
Object& FindScreen(const Object& layer, std::string_view name) {
    Object* found = layer.Search([name](const Object& each) { return each.isScreen && each.name == name; });
    if (found == nullptr) {
        throw Error("the scene has no screen " + std::string(name));
    }
    return *found;
}

std::vector<ScriptedStep> TutorialScript(const Layers& layers, const Navigation& navigation, Signal<>& onStartedUp) {
    const Screens screens{navigation.manager, layers.popups, layers.upperPopups};
    // Targets are functions because one of them, the worn item's slot, is known only when its step
    // comes. This wraps the others, which never change.
    const auto fixed = [](Object& target) { return [&target]() -> Object& { return target; }; };
    // The address is resolved here and now, so a wrong one throws during building and not in the
    // middle of a lesson.
    const auto at = [&](std::string_view address) { return fixed(FindButton(layers, address).Owner()); };
    const auto show = [screens](std::optional<Tab> tab) { return [screens, tab] { screens.ShowOnly(tab); }; };
    const auto home = ShowingHome(layers, navigation);

    // This one cell serves the steps from finding an item to upgrading it. Its item can be null,
    // so the tests below read it anew each time and check it first.
    const auto& cell = FindScreen(layers.panels, "Character").Find("Item#").Require<ItemObject>();
    const Object& itemPopup = FindScreen(layers.popups, "Item");
    const Object& cannotUpgrade = itemPopup.Find("Unavailable");
    const auto hasNothingToWear = [&cell] { return !cell.ItemInformation || cell.ItemInformation->IsWorn(); };
    const auto isSlotEmpty = [&cell] { return !SlotOf(cell).Owner().IsActive(); };

    Object& silver = FindButton(layers, "Shop/Silver").Owner();
    Object& book = FindButton(layers, "Books/Book0").Owner();
    const Object& bookPopup = FindScreen(layers.popups, "Book");
    // Having exactly the price is enough: with a cost of 50, 50 gems allow the purchase and 49
    // make the step moot.
    const auto cannotBuyBook = [&book] {
        const BookProperty& property = book.Require<BookObject>().Property();
        return property.EquipState != BookEquipState::Able || Owned(TypeResource::Ruby) < property.Cost;
    };

    // The lambdas outlive this function, so they copy `screens` and the local tests and refer only
    // to objects of the scene.
    std::vector<ScriptedStep> script{
        {"Welcome, young wanderer! Tap this arrow to strike to the right.",
         {.target = at("Home/Right"), .prepare = home}},
        {"Well struck! Foes come from both sides. Now strike to the left.",
         {.target = at("Home/Left"), .prepare = home}},
        {"A true master lets the staff do the work. Switch Auto on.", {.target = at("Home/Auto"), .prepare = home}},

        {"Here is some gold for your training. Spend it on a level of Attack.",
         {.target = at("Home/Attack"),
          .waitsForGate = true,
          .prepare = home,
          .isMoot = [] { return Attack().Level > 0 || Owned(TypeResource::Gold) < Attack().Cost; },
          .eventNextTutorial = ReleaseWaves}},

        {"Foes sometimes drop equipment. Let us see what you carry.",
         {.target = at("Nav/Character"), .waitsForGate = true, .prepare = home}},
        {"A lucky find! Tap it for a closer look.",
         {.target = fixed(cell.Owner()),
          .prepare = [screens, &cell] { screens.ShowInList(Tab::Character, cell.Owner(), 0); },
          .isMoot = hasNothingToWear}},
        {"It does you no good in the bag. Put it on!",
         {.target = at("Item/Equip"),
          .prepare = [screens, &itemPopup, &cell] { screens.ShowPopup(Tab::Character, itemPopup, cell.Owner()); },
          .isMoot = hasNothingToWear}},
        {"What you wear sits in these slots. Tap this one.",
         {.target = [&cell]() -> Object& { return SlotOf(cell).Owner(); },
          .prepare = show(Tab::Character),
          .isMoot = isSlotEmpty}},
        {"Every upgrade makes your equipment stronger. Try one!",
         {.target = at("Item/Upgrade"),
          .prepare = [screens, &itemPopup,
                      &cell] { screens.ShowPopup(Tab::Character, itemPopup, SlotOf(cell).Owner()); },
          .isMoot =
              [isSlotEmpty, &cell, &cannotUpgrade] {
                  // The empty slot is tested first, so the item's level is not read when no item
                  // is worn.
                  return isSlotEmpty() || SlotOf(cell).ItemInformation->LevelItem > 0 || cannotUpgrade.IsShown();
              }}},
        {"Come back whenever you have gold to spare. Close this for now.",
         {.target = at("Item/Close"),
          .indexShape = kRingShape,
          .isMoot = [&itemPopup] { return !itemPopup.IsShown(); }}},
        {"Tap the tab again to return to the fight.",
         {.target = at("Nav/Character"),
          .prepare = show(Tab::Character),
          .eventNextTutorial =
              [] {
                  PlayerProfile::InitializeAllItemObject();
                  ReleaseWaves();
              }}},

        {"You have earned a rest. Come, the Shop is open!",
         {.target = at("Nav/Shop"), .waitsForGate = true, .prepare = home}},
        {"Every chest holds a piece of equipment. Open a silver one.",
         {.target = fixed(silver),
          .prepare = [screens, &silver] { screens.ShowInList(Tab::Shop, silver, ShopManager::kTutorialOffset); },
          .isMoot =
              [] { return Owned(TypeResource::Ruby) < static_cast<float>(OddsOf(TypeGachaItem::SilverChest).price); },
          // Closing the chest opens this lock too, but there may have been no gems for one.
          .eventNextTutorial = [] { TutorialManager::Instance().UnlockButton(Lock::Play); }}},
        {"Enough shopping. Tap Play to see your strength and fight on.",
         {.target = at("Nav/Play"), .prepare = show(Tab::Shop), .eventNextTutorial = ReleaseWaves}},

        {"One last lesson: the mind needs training too. Open Talent.",
         {.target = at("Nav/Talent"), .waitsForGate = true, .prepare = home}},
        {"Each book makes you stronger for good. Take down the first.",
         {.target = fixed(book),
          .prepare = [screens, &book] { screens.ShowInList(Tab::Talent, book, 0); },
          .isMoot = cannotBuyBook}},
        {"Wisdom is worth a few gems. Buy it.",
         {.target = at("Book/Buy"),
          .prepare = [screens, &bookPopup, &book] { screens.ShowPopup(Tab::Talent, bookPopup, book); },
          .isMoot = cannotBuyBook}},
        {"I have no more to teach you. Close the tab, and wander well!",
         {.target = at("Nav/Talent"), .prepare = show(Tab::Talent), .eventNextTutorial = ReleaseWaves}},
    };
    // Comes last, once all steps are in place, because the records are worked out from their
    // positions and gates.
    AddResumeRecords(script, onStartedUp);
    return script;
}

} // namespace scene
