/*
 * Holds the currency amounts and sends each gain or spending through ChangeResources, which
 * updates them, raises the signal and has PlayerProfile save. That save calls back into Amounts,
 * so the amounts must be final before it starts.
 */
#include "game/profile/ResourceManager.h"

#include "engine/widgets/Label.h"
#include "game/core/Text.h"
#include "game/data/Limits.h"
#include "game/data/saves/SaveStore.h"
#include "game/profile/PlayerProfile.h"

namespace game {
namespace {

/// In the order of `TypeResource`.
constexpr std::array kSavedAs = {&PlayerResource::Gold,  &PlayerResource::Ruby,  &PlayerResource::Necklace,
                                 &PlayerResource::Glove, &PlayerResource::Armor, &PlayerResource::Belt,
                                 &PlayerResource::Shoes};

} // namespace

// The other currencies keep an empty label, which SetTMP skips.
ResourceManager::ResourceManager(Links links) {
    At(_elements, TypeResource::Gold).resourceText = links.goldText;
    At(_elements, TypeResource::Ruby).resourceText = links.rubyText;
}

void ResourceManager::InitResource(const PlayerResource& playerResource) {
    for (std::size_t type = 0; type < _elements.size(); ++type) {
        const float amount = playerResource.*At(kSavedAs, type);
        SaveStore::Require(amount >= 0 && amount <= kLargestAmount, TypeJsonData::PlayerInformation,
                           fmt::format("a currency has the amount {}", amount));
        ResourceElement& element = At(_elements, type);
        element.quantityResource = amount;
        // Adding 0 keeps the amount and draws the label.
        element.SetTMP(0);
    }
}

void ResourceManager::AddResourceByType(TypeResource type, float quantity) {
    ChangeResources({}, {{type, quantity}});
}

void ResourceManager::MinusResourceByType(TypeResource type, float quantity) {
    ChangeResources({{type, quantity}}, {});
}

// Spending comes first because SetTMP caps at kLargestAmount. With a cap of 100 and a balance of
// 100, spending 10 and gaining 10 ends at 100; the other way round the gain would be cut off and
// leave 90.
void ResourceManager::ChangeResources(std::initializer_list<Amount> spent, std::initializer_list<Amount> gained) {
    for (const auto& [type, quantity] : spent) {
        At(_elements, type).SetTMP(-quantity);
    }
    for (const auto& [type, quantity] : gained) {
        log::Info("Add gem: {}", text::General(quantity));
        At(_elements, type).SetTMP(quantity);
    }
    // Raised once for the whole call, when all the amounts are already updated.
    if (gained.size() > 0) {
        onResourceAdded();
    }
    PlayerProfile::Instance().SavePlayerInformation();
}

float ResourceManager::GetQuantityResourceByType(TypeResource type) const {
    return At(_elements, type).quantityResource;
}

// Uses the same kSavedAs table as InitResource, so each currency returns to the field it was read
// from.
PlayerResource ResourceManager::Amounts() const {
    PlayerResource amounts;
    for (std::size_t type = 0; type < _elements.size(); ++type) {
        amounts.*At(kSavedAs, type) = At(_elements, type).quantityResource;
    }
    return amounts;
}

} // namespace game
