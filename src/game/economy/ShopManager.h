#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

#include <array>

namespace game {

/// Why the shop refuses something.
enum class ShopNotice { TooFewGems, TooLittleGold, AlreadyClaimed };

/// Decides, once at launch, whether a new day or week has begun. It also holds what the shop's sections share: the
/// notices and the scrolling content.
class ShopManager : public Component, public SingleInstance<ShopManager> {
public:
    struct Links {
        /// The notice about gems, then the one of the daily deals.
        std::array<Animator*, 2> animator;
        Label& dailyNoticeText;
        Object& contentObject;
    };
    /// How far down the content the chests begin.
    static constexpr float kTutorialOffset = 1200;

    explicit ShopManager(Links links) : _links(links) {}

    void Notify(ShopNotice notice);
    /// Whether the player has that many gems. When not, the notice says so.
    bool CheckGems(float price);
    void SetPositionForContentInTutorial();

    bool isNew = false;
    bool isNewWeek = false;

private:
    void OnCreate() override;

    Links _links;
};

} // namespace game
