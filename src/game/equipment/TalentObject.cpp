/*
 * Turns one talent record into what its node shows, and adds up the bonuses of talents by kind.
 */
#include "game/equipment/TalentObject.h"

#include "engine/widgets/Label.h"
#include "game/core/Text.h"
#include "game/data/saves/SaveRecords.h"

namespace game {

void TalentAddProperty::Add(const TalentProperty& talent) {
    // The order has to match TalentType, whose value is the position: a talent of kind 1 with a
    // bonus of 5 adds 5 to bonusCooldown.
    const std::array sums{&bonusStat, &bonusCooldown, &bonusRangeSkill};
    *At(sums, talent.TalentType) += talent.BonusStat;
}

std::string TalentAddProperty::Describe() const {
    return fmt::format("{} {} {}", text::General(bonusStat), text::General(bonusCooldown),
                       text::General(bonusRangeSkill));
}

TalentStatus StatusOf(const TalentProperty& talent) {
    return static_cast<TalentStatus>(talent.Type);
}

// A locked node shows its lock, the next one shows lock and mark, and an unlocked one shows just
// the lit path. The sum made at the end serves the log alone.
void TalentObject::SetupProperty(const TalentProperty& talent) {
    const TalentStatus status = StatusOf(talent);
    _links.detailTalentText.SetText(fmt::format("{} +{}%", talent.Name, text::General(talent.BonusStat)));
    _links.lockImage.SetActive(status != TalentStatus::Unlock);
    _links.nextMark.SetActive(status == TalentStatus::NeedUpgrade);
    _links.litPath.SetActive(status == TalentStatus::Unlock);
    if (status == TalentStatus::Unlock) {
        TalentAddProperty own;
        own.Add(talent);
        log::Info("talent add property {}", own.Describe());
    }
}

} // namespace game
