/*
 * Rebuilds the list of unlock abilities for an item, one line for each entry in its dictionary.
 * `SetUpProperty` clears and sizes the scroll content, then compares each entry's rank with the
 * item's; the result picks both the icon set and the text colours of the line.
 */
#include "game/widgets/ItemUnlockSkillVisual.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/Text.h"
#include "game/profile/Ranks.h"

#include <algorithm>

namespace game {
namespace {

constexpr Color kColorLockString = Color::Hex(0x7D7673);
constexpr Color kColorUnLockString = Color::Hex(0x82FF43);
constexpr Color kLabelColor = Color::Hex(0xFFFFFF);

// Makes a label out of an identifier: "CritDamage" becomes "Crit Damage". The first letter gets no
// space before it, and neighbouring capitals are parted too, so "HPBonus" would become "H P
// Bonus".
std::string SplitAtCapitals(std::string_view name) {
    std::string words;
    for (const char letter : name) {
        if (letter >= 'A' && letter <= 'Z' && !words.empty()) {
            words += ' ';
        }
        words += letter;
    }
    return words;
}

} // namespace

void UnlockAbilityVisual::SetProperty(const Sprite& spriteIcon, UnlockBonus entry, bool isUnlock) {
    _links.iconState.SetSprite(spriteIcon);
    const std::string label = SplitAtCapitals(Name(entry.Key));
    const std::string amount = " +" + text::General(entry.Value) + "%";
    _links.detailText.SetText(isUnlock ? text::Colored(kLabelColor, label) + text::Colored(kColorUnLockString, amount)
                                       : text::Colored(kColorLockString, label + amount));
}

void ItemUnlockSkillVisual::SetUpProperty(const ItemUnlockAbility& itemUnlockAbility, RankItem rankItem) {
    Object& content = _links.scrollViewProperty.Content();
    // New lines are added to whatever the content holds, so without this they would follow those
    // of the item shown before.
    content.DestroyChildren();
    const int count = static_cast<int>(itemUnlockAbility.Dictionary.size());
    // The floor of 0 keeps an item with no entries from giving the content a negative height.
    content.SetHeight(std::max(0.F, GridHeight(count, 1, kLineHeight, kLineHeight)));
    for (const auto& [rank, entry] : itemUnlockAbility.Dictionary) {
        // An item's own rank counts as reached. This relies on `RankItem` being declared in rising
        // order.
        InitItemUnlockSkillVisual(rank, entry, rank <= rankItem);
    }
    _links.scrollViewProperty.ScrollTo(0);
}

void ItemUnlockSkillVisual::InitItemUnlockSkillVisual(RankItem rank, UnlockBonus entry, bool isUnlock) {
    const auto& icons = isUnlock ? _links.listUnlockLockSprite : _links.listLockSprite;
    Instantiate(_links.line, _links.scrollViewProperty.Content())
        .SetProperty(At(icons, GetRankIconIndex(rank)), entry, isUnlock);
}

int ItemUnlockSkillVisual::GetRankIconIndex(RankItem rankItem) {
    // Groups below that of `Good` share its icon, the first, instead of giving a negative index.
    return std::max(0, GetIndexFromRank(rankItem) - GetIndexFromRank(RankItem::Good));
}

} // namespace game
