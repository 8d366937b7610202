/*
 * Plays the opening of a chest as two timed routines side by side: one drops the closed chest,
 * opens it on the item's card and then names the item, the other fires the burst. Each opening
 * first clears the stage, so nothing of the last one stays. For a ten-draw, _count walks through
 * the stored results one opening at a time, and the end or a skip hands over to the summary.
 */
#include "game/economy/chests/GachaRewardScreen.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/core/TutorialGates.h"
#include "game/economy/chests/GachaItem.h"
#include "game/profile/Ranks.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kNameDelay = 0.4F;
constexpr float kBlowUpDelay = 1.03F;
constexpr float kBlowUpSeconds = 0.17F;

} // namespace

void GachaRewardScreen::OnInitImageChest(TypeGachaItem type, ItemPtr item) {
    ClearStage();
    Owner().SetActive(true);
    const bool isTenDraw = type == TypeGachaItem::DragonChestx10;
    _links.listPopup.front()->SetActive(!isTenDraw);
    _links.listPopup.back()->SetActive(isTenDraw);
    // The ten-draw shares the look of the one-draw dragon chest: std::min brings its type back to
    // that position, as the arrays hold only three chests.
    Start(Reveal(static_cast<int>(std::min(type, TypeGachaItem::DragonChestx1)), std::move(item)));
    Start(BlowUp());
}

void GachaRewardScreen::OnStartOpenPopup() {
    OnInitImageChest(TypeGachaItem::DragonChestx10, At(_links.gachaItemX10.listItemInformationGacha, _count));
    // Set after the opening has begun, because ClearStage blanks this label. Position 0 reads as
    // 1.
    _links.countText.SetText(fmt::format("{} / {}", _count + 1, kTenDrawCount));
}

void GachaRewardScreen::ClearStage() {
    for (const Animator* closed : _links.listObj) {
        closed->Owner().SetActive(false);
    }
    _links.containerReward.DestroyChildren();
    _links.opened.SetActive(false);
    _links.blowUp.Owner().SetActive(false);
    _links.result.SetActive(false);
    _links.countText.SetText("");
    // Stays up until Reveal has shown the name and the controls.
    _links.blockUI.SetActive(true);
}

Routine GachaRewardScreen::Reveal(int chest, ItemPtr item) {
    Animator& closed = *At(_links.listObj, chest);
    closed.Owner().SetActive(true);
    closed.SetTrigger("Drop");
    co_await Seconds(_links.waitForAnimChest);

    const RankItem rank = item->RankItem;
    OnShowChestOpened(chest, rank);
    Instantiate(_links.itemCard, _links.containerReward).SetUI(ItemRewardProperty(*item));
    if (_links.listPopup.front()->IsActive()) {
        log::Info("init gacha item ");
    }
    co_await Seconds(kNameDelay);

    _links.displayNameRankItem.SetText(RankColored(rank, Name(rank)) + " - " + RankColored(rank, item->NameItem));
    _links.result.SetActive(true);
    _links.blockUI.SetActive(false);
}

void GachaRewardScreen::OnShowChestOpened(int chest, RankItem rank) {
    At(_links.listObj, chest)->Owner().SetActive(false);
    _links.chestImage.SetSprite(At(_links.listChestOpened, chest));
    _links.aura.color = RankColor(rank);
    _links.opened.SetActive(true);
}

// Counts from the start of the opening, not from the moment the lid opens: on after 1.03 seconds,
// off after about 1.2. It does not follow a change of waitForAnimChest.
Routine GachaRewardScreen::BlowUp() {
    co_await Seconds(kBlowUpDelay);
    _links.blowUp.Owner().SetActive(true);
    _links.blowUp.SetTrigger("Burst");
    co_await Seconds(kBlowUpSeconds);
    _links.blowUp.Owner().SetActive(false);
}

void GachaRewardScreen::onBtnClose() {
    if (TutorialGates::IsRunning()) {
        TutorialGates::Instance().TurnOnMaskClickFilter();
        TutorialGates::Instance().UnlockButton(Lock::Play);
    }
    Owner().SetActive(false);
}

void GachaRewardScreen::OnBtnContinue() {
    // With ten results, a _count of 8 becomes 9 and shows the last one, while 9 becomes 10 and
    // ends in the summary.
    if (++_count < kTenDrawCount) {
        OnStartOpenPopup();
    } else {
        OnBtnSkip();
    }
}

void GachaRewardScreen::OnBtnSkip() {
    // The next ten-draw starts from its first result again.
    _count = 0;
    Owner().SetActive(false);
    _links.gachaItemX10.OnInitGachaDragonChestx10();
}

} // namespace game
