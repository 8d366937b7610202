/*
 * Builds the full-screen stage on which a chest opens and its prize appears. GachaRewardScreen
 * gets the closed chests, the Opened and Result groups and the blocker as links, while Opening
 * animates each showing of the Opened group by itself. The buttons are made before the screen, so
 * they are bound to it at the end.
 */
#include "scene/economy/ChestScreen.h"

#include "engine/Camera.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/widgets/AudioManager.h"
#include "scene/widgets/ItemCell.h"

#include <cmath>

namespace scene {
namespace {

using namespace kit;

constexpr Anchors kPedestal = Top(0, 1280, 0, 0);
constexpr Anchors kChestMouth = Top(0, 1060, 0, 0);
constexpr float kPrizeY = 560;
// Pixels below the resting place: the prize starts 560 + 480 = 1040 from the top, next to the
// chest's mouth at 1060.
constexpr float kPrizeRise = 480;
constexpr float kCardScale = 2.1F;
/// The length of the closed chests' drop, which ends under the blow-up's flash.
constexpr float kWaitForAnimChest = 1.1F;

/// Each time the chest opens: the chest bounces, petals fly, and the prize leaps out of it.
class Opening : public Component {
public:
    struct Links {
        Object& chest;
        Object& prize;
        Animator& confetti;
    };
    explicit Opening(Links links) : _links(links) {}

private:
    void OnShow() override {
        _links.confetti.SetTrigger("Play");
        // Sets the first pose at once; otherwise a second opening would begin from the resting
        // pose of the last.
        Pose(0);
        Start(Tween().Blend(0.45F, Ease::Back, [this](float share) { Pose(share); }));
    }

    // Share 0 is the start and 1 the rest. Halfway the prize is 240 pixels below its place and
    // turned 15 degrees. Should the ease pass 1, say 1.1, the prize goes 48 above its place and
    // tilts to -3.
    void Pose(float share) const {
        _links.chest.SetScale(Vec2(Lerp(1.12F, 1.F, share), Lerp(1.2F, 1.F, share)));
        _links.prize.SetLocalPosition({0, -kPrizeRise * (1 - share)});
        _links.prize.SetScale(Lerp(0.25F, 1.F, share));
        _links.prize.SetRotation(30 * (1 - share));
    }

    Links _links;
};

// Opening moves and scales the prize, so the bobbing and the card's scale need an object of their
// own beneath it, or one would overwrite the other.
Object& BuildFloatingHolder(Object& prize) {
    Object& holder = prize.AddChild("Holder");
    holder.SetScale(kCardScale);
    holder.numbersChildren = true;
    // One full sine turn, 0 at both ends, so the loop has no jump; a quarter through, the holder
    // is 10 up.
    Loop(holder, 2.4F, [&holder](float share) {
        holder.SetLocalPosition({0, 10 * std::sin(share * 360 * kRadiansPerDegree)});
    });
    return holder;
}

void Bind(Button& button, GachaRewardScreen& screen, void (GachaRewardScreen::*action)()) {
    button.onClick.Add(kWholeScene, [&screen, action] {
        PlayClick();
        (screen.*action)();
    });
}

} // namespace

GachaRewardScreen& BuildChestScreen(const Layers& layers, GachaItem& tenDraw) {
    Object& root = Screen(layers.popups, "Chest");
    root.blocksPointer = true;
    root.SetActive(false);
    Object& stage = Picture(root, Centre(0, 0, kScreenSize.x, kScreenSize.y), "chests/stage").Owner();
    stage.isOpaque = true;

    // The order silver, gold, dragon is that of listChestOpened below; keep the two in step.
    const std::array closed{&Figure(stage, "chest-silver", kPedestal), &Figure(stage, "chest-gold", kPedestal),
                            &Figure(stage, "chest-dragon", kPedestal)};

    Object& opened = stage.AddChild("Opened", Fill());
    Image& aura = Rays(opened, Top(0, kPrizeY, 1150, 1150), {});
    SpringUp(aura.Owner(), 0.2F);
    Picture(opened, Top(0, kPrizeY, 640, 640), "ui/glow", Color().WithAlpha(0.55F));
    Object& chest = opened.AddChild("Box", kPedestal);
    Picture(chest, Centre(0, 0, 500, 68), "chests/foot-shadow");
    // Has no sprite yet; the screen gets it together with the opened chests' pictures.
    Image& chestImage = Picture(chest, Centre(0, -240, 520, 520));
    Animator& confetti = Figure(opened, "confetti", kChestMouth);
    Object& prize = opened.AddChild("Prize", Top(0, kPrizeY, 0, 0));
    Object& holder = BuildFloatingHolder(prize);
    opened.Add<Opening>({.chest = chest, .prize = prize, .confetti = confetti});
    // On the stage, not in Opened, so it can play while that group is hidden.
    Animator& blowUp = Figure(stage, "burst", kChestMouth);

    Object& result = stage.AddChild("Result", Fill());
    Object& plate = Picture(result, Top(0, 260, 940, 112), "ui/round", theme::Gold).Owner();
    Picture(plate, Fill(5), "ui/round", Color::Hex(0x1B1430));
    SpringUp(plate, 0.5F);
    Label& name = Text(plate, "Name", Fill(30, 0, 30, 0), theme::Pale(52).Rich());
    Object& controls = result.AddChild("Controls", Top(0, 1700, kScreenSize.x, 140));
    SpringUp(controls, 0.7F);
    // Single and Tenfold fill the same strip, so they are meant to be shown one at a time.
    Object& single = controls.AddChild("Single", Fill());
    Button& close = TextButton(single, "Close", Centre(0, 0, 460, 132), "Collect", Tone::Gold, 52);
    Object& tenfold = controls.AddChild("Tenfold", Fill());
    Button& skip = TextButton(tenfold, "Skip", Centre(-250, 0, 300, 132), "Skip", Tone::Wood, 48);
    Button& next = TextButton(tenfold, "Continue", Centre(170, 0, 460, 132), "Continue", Tone::Gold, 52);
    Label& count = Text(stage, "Count", Top(0, 1560, 400, 70), theme::Light(48));

    // The last child of the root, so while active it takes the pointer ahead of the buttons.
    Object& blocker = root.AddChild("Blocker", Fill());
    blocker.blocksPointer = true;

    auto& screen = root.Add<GachaRewardScreen>({
        .listPopup = {&single, &tenfold},
        .listObj = closed,
        .listChestOpened = {"chests/silver-open", "chests/gold-open", "chests/dragon-open"},
        .opened = opened,
        .chestImage = chestImage,
        .aura = aura,
        .containerReward = holder,
        .itemCard = BuildItemCard,
        .blowUp = blowUp,
        .result = result,
        .displayNameRankItem = name,
        .countText = count,
        .blockUI = blocker,
        .gachaItemX10 = tenDraw,
        .waitForAnimChest = kWaitForAnimChest,
    });
    Bind(close, screen, &GachaRewardScreen::onBtnClose);
    Bind(next, screen, &GachaRewardScreen::OnBtnContinue);
    Bind(skip, screen, &GachaRewardScreen::OnBtnSkip);
    return screen;
}

} // namespace scene
