#pragma once

#include "engine/Signal.h"
#include "game/core/Enums.h"
#include "game/core/SingleInstance.h"
#include "game/data/saves/SaveRecords.h"
#include "game/profile/ResourceElement.h"

#include <array>
#include <initializer_list>

namespace game {

/// The player's gold, gems and recipes. Every change is saved at once.
class ResourceManager : public Component, public SingleInstance<ResourceManager> {
public:
    struct Amount {
        TypeResource type;
        float quantity;
    };

    struct Links {
        Label& goldText;
        Label& rubyText;
    };
    explicit ResourceManager(Links links);

    void InitResource(const PlayerResource& playerResource);
    void AddResourceByType(TypeResource type, float quantity);
    /// Does not test the balance: the caller must.
    void MinusResourceByType(TypeResource type, float quantity);
    /// Spends and gains several amounts as one change, saved once, so that no kill can split it.
    void ChangeResources(std::initializer_list<Amount> spent, std::initializer_list<Amount> gained);
    float GetQuantityResourceByType(TypeResource type) const;
    PlayerResource Amounts() const;

    /// After a gain in any currency, and before its save. Spending does not raise it.
    Signal<> onResourceAdded;

private:
    /// By `TypeResource`.
    std::array<ResourceElement, 7> _elements;
};

} // namespace game
