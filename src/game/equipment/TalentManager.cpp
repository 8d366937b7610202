/*
 * Drives the talent screen and keeps its save. Start-up gives the trees fresh records and then
 * lays the saved ones over them, so InitTalentSystemProperty has to run before a tree can be
 * upgraded. The upgrade button changes one tree, redraws the screen from it and then writes the
 * trees of all heroes back together, because they share one file. Trees and counts are matched to
 * heroes by position alone.
 */
#include "game/equipment/TalentManager.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/core/Text.h"
#include "game/data/saves/SaveStore.h"
#include "game/equipment/HeroManager.h"
#include "game/profile/PlayerProfile.h"

namespace game {
namespace {

constexpr TypeJsonData kFile = TypeJsonData::Talent;

float Attack() {
    return PlayerStateMachine::Instance().Damage().physicDamage;
}

// Rounded down to whole points: an attack of 55 with a sum of 10 percent gives 5.5, shown as 5.
std::string AttackBonus(const TalentSystemProperty& tree) {
    return text::General(std::floor(Attack() * tree.Sums().bonusStat / 100));
}

} // namespace

void TalentManager::OnCreate() {
    ListenAlone(_links.upgradeButton.onClick, [this] { OnSetupUpgradeButton(); });
    ListenAlone(_links.backButton.onClick, [] { HeroManager::Instance().OnOpenHeroPopup(); });
}

// The fresh records go in first, so the trees are usable on both early returns: when there is no
// file yet, which also writes one, and when the saved list is empty.
void TalentManager::InitTalentSystemProperty() {
    ListTalentSystem fresh;
    for (TalentSystemProperty* tree : _links.listSystems) {
        tree->Load(tree->FreshProperties(), 0);
        fresh._talentSystem.push_back({tree->TalentProperties()});
        fresh._count.push_back(0);
    }
    if (!SaveStore::Instance().CheckExistFile(kFile)) {
        SaveStore::Instance().SaveDataJsonFileByType(fresh, kFile);
        return;
    }

    const auto saved = SaveStore::Instance().LoadDataJsonFileByType<ListTalentSystem>(kFile);
    if (saved._talentSystem.empty()) {
        return;
    }
    // This comes before the loop because the loop indexes both saved lists by hero, and Load reads
    // five records from each tree.
    Check(saved);
    for (int hero = 0; hero < std::ssize(_links.listSystems); ++hero) {
        TalentSystemProperty& tree = *At(_links.listSystems, hero);
        tree.Load(At(saved._talentSystem, hero)._talentProperty, At(saved._count, hero));
        log::Info("talent add load {}", tree.Sums().Describe());
    }
}

void TalentManager::Check(const ListTalentSystem& saved) const {
    const std::size_t trees = _links.listSystems.size();
    SaveStore::Require(saved._talentSystem.size() == trees && saved._count.size() == trees, kFile,
                       "it needs one tree and one count for each hero");
    // There is no upper limit here. A count above five acts as a complete tree: it lights every
    // star, and Upgrade returns at once.
    for (const int count : saved._count) {
        SaveStore::Require(count >= 0, kFile, "a tree has a negative count");
    }
    for (const ListTalentProperties& tree : saved._talentSystem) {
        SaveStore::Require(std::ssize(tree._talentProperty) == TalentSystemProperty::kNodes, kFile,
                           "a tree does not have five talents");
        for (const TalentProperty& talent : tree._talentProperty) {
            // Both numbers are cast or used as positions later on. The state must be 0 to 2, and
            // the kind must be 0 to 2 because TalentAddProperty::Add picks its sum by it.
            SaveStore::Require(talent.Type >= 0 && StatusOf(talent) <= TalentStatus::Unlock, kFile,
                               "a talent has an unknown state");
            SaveStore::Require(talent.TalentType >= 0 && talent.TalentType <= static_cast<int>(TalentType::RangeSkill),
                               kFile, "a talent is of an unknown kind");
        }
    }
}

// The choice comes from HeroManager and not from the last ShowTree call, so ShowTree needs the id
// of the chosen hero if the button is to upgrade the tree on view.
TalentSystemProperty& TalentManager::SelectedTree() const {
    return *At(_links.listSystems, HeroManager::Instance().HeroChoiced());
}

void TalentManager::ShowTree(int heroId) {
    const TalentSystemProperty* shown = At(_links.listSystems, heroId);
    for (const TalentSystemProperty* tree : _links.listSystems) {
        tree->Owner().SetActive(tree == shown);
    }
    SetupTalentSystemProperties(*shown);
}

void TalentManager::SetupTalentSystemProperties(const TalentSystemProperty& tree) {
    for (int star = 0; star < TalentSystemProperty::kNodes; ++star) {
        At(_links.listStarHolder, star)->SetActive(star < tree.Count());
    }
    for (int slot = 0; slot < TalentSystemProperty::kAbilities; ++slot) {
        // The cover stays on until the count reaches the slot's level. With levels 1, 3 and 5, a
        // count of 3 uncovers the first two slots and leaves the third covered.
        At(_links.listImageUnlockAbility, slot)->SetActive(tree.Count() < At(kAbilityLevels, slot));
        if (const int icon = tree.Icon(slot); icon >= 0 && icon < std::ssize(_links.listImgAbilityObjects)) {
            At(_links.listAbilityObjects, slot)->SetSprite(At(_links.listImgAbilityObjects, icon));
        }
    }
    // Null means that nothing is left to unlock. The price then gives way to a message, and the
    // terms around it are hidden.
    const TalentProperty* next = tree.NextTalent();
    _links.costText.SetText(next != nullptr ? "/" + text::General(next->RequiredCost) : "All upgrade");
    _links.costTerms.SetActive(next != nullptr);
    _links.attackText.SetText("(+" + AttackBonus(tree) + ")");
    _links.baseHPText.SetText(text::General(PlayerProfile::Instance().ElementalAttributes.Health.Quantity));
    _links.baseAttackText.SetText(text::General(Attack()));
}

void TalentManager::ShowAddPropertyToUI() {
    const std::string bonus = AttackBonus(SelectedTree());
    log::Info(" dame {}", bonus);
    SetupTalentSystemProperties(SelectedTree());
    _links.attackText.SetText("(" + bonus + ")");
}

void TalentManager::OnSetupUpgradeButton() {
    SelectedTree().Upgrade();
    // The record is built after the upgrade so that it holds the new state. It follows the order
    // of listSystems, which loading uses to hand the trees back.
    ListTalentSystem record;
    for (const TalentSystemProperty* tree : _links.listSystems) {
        log::Info("Talent add manager {}", tree->Sums().Describe());
        record._talentSystem.push_back({tree->TalentProperties()});
        record._count.push_back(tree->Count());
    }
    ShowAddPropertyToUI();
    SaveStore::Instance().SaveDataJsonFileByType(record, kFile);
}

} // namespace game
