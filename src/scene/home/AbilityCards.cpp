/*
 * Builds the board of upgrade cards at the foot of the home screen, and the chip with the player's
 * attack and health. BuildCard makes the widgets of one card, gives them to an
 * UpgradeAbilityElement and listens to its state changes to restyle the parts the element is not
 * given, such as the coin and the title's plate. BuildAbilityCards then hands the elements to one
 * UpgradeAbilityPopupManager and returns the row and the cards' buttons to the caller.
 */
#include "scene/home/AbilityCards.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/equipment/LongClickButton.h"
#include "game/equipment/UpgradeAbilityElement.h"
#include "game/equipment/UpgradeAbilityPopupManager.h"
#include "game/widgets/ButtonScaler.h"

namespace scene {
namespace {

using namespace kit;

// Plain character pointers keep the table constexpr.
struct CardLook {
    Ability type;
    const char* name;
    const char* title;
    /// Ends the names of its icon, burst and banner.
    const char* art;
    float x;
};

// The order is that of AbilityCards::buttons, which is filled by index from this table. That array
// holds three, so a fourth card needs a larger one. At 334 wide and 352 apart, the cards leave
// gaps of 18.
constexpr std::array kCards{
    CardLook{Ability::ATTACK, "Attack", "ATK", "attack", -352},
    CardLook{Ability::HEALTH, "Health", "HP", "health", 0},
    CardLook{Ability::REGEN, "Regen", "REGEN", "regen", 352},
};
constexpr float kIconY = 132;
// Named because the state handler builds the same style again to get its normal outline back.
constexpr float kTitleSize = 40;

/// The ability's icon on its burst. "Upgrade" makes it jump, and sends up a glow and two arrows.
Animator& BuildEmblem(Object& card, const std::string& art) {
    Object& emblem = card.AddChild("Emblem", Top(0, kIconY, 140, 140));
    Object& burst = Picture(emblem, Fill(), "abilities/burst-" + art).Owner();
    Object& glow = Picture(emblem, Fill(-60), "ui/glow", theme::Gold).Owner();
    Object& icon = Picture(emblem, Fill(6), "icons/" + art).Owner();
    Object& arrows = emblem.AddChild("Arrows");
    Picture(arrows, Centre(-102, 34, 56, 56), "icons/arrow-up");
    Picture(arrows, Centre(102, 22, 56, 56), "icons/arrow-up");
    // The clip's pose does not run until the clip is played, so the resting look is set here. It
    // matches the clip's end, where both have faded to 0 and the icon is back at scale 1.
    glow.opacity = arrows.opacity = 0;
    return emblem.Add<Animator>().AddClip(
        {.name = "Upgrade", .length = 0.45F, .pose = [&burst, &glow, &icon, &arrows](float share) {
             const float rise = Eased(Ease::Out, share);
             burst.SetRotation(-45 * rise);
             // Starts enlarged and settles to normal size. The Back curve overshoots, so the icon
             // dips a little below 1 before it comes to rest.
             icon.SetScale(Lerp(1.3F, 1.F, Eased(Ease::Back, share)));
             glow.opacity = 1 - share;
             arrows.SetLocalPosition({0, 50 * rise});
             // Easing in starts slowly, so the arrows stay visible longer than the glow, which
             // fades evenly.
             arrows.opacity = 1 - Eased(Ease::In, share);
         }});
}

UpgradeAbilityElement& BuildCard(Object& row, const CardLook& look) {
    // A std::string, because the sprite names below are joined with +, which two character
    // pointers do not allow.
    const std::string art = look.art;
    Object& card = Control(row, look.name, Centre(look.x, 0, 334, 390)).Owner();
    card.Require<ButtonScaler>().scaleDownFactor = 0.96F;
    Raised(card, Fill(0, 11, 0, 0), "ui/card");
    Picture(card, Top(0, 176, 284, 44), "abilities/curls");
    Animator& animator = BuildEmblem(card, art);
    Object& banner = Picture(card, Top(0, 33, 276, 66), "abilities/banner-" + art).Owner();
    Object& plate = Picture(banner, Centre(0, 0, 192, 54), "abilities/title-plate").Owner();
    Label& title = Text(banner, "Title", Centre(0, -3, 190, 54), theme::White(kTitleSize), look.title);

    Object& figures = Picture(card, Top(0, 234, 292, 56), "ui/round", Color::Hex(0xE8CD98)).Owner();
    Label& level = Text(figures, "Level", Fill(12, 0, 136, 0), theme::Dark(31).Left());
    theme::Type bonusStyle = theme::Dark(38).In(theme::DeepJade).Right();
    bonusStyle.outline = 0.8F;
    bonusStyle.outlineColor = theme::DeepJade;
    Label& bonus = Text(figures, "Bonus", Fill(160, 0, 12, 0), bonusStyle);

    Image& background = Picture(card, Top(0, 318, 292, 98), "ui/button-jade");
    // Ends 12 above the picture's lower edge, so the coin and the price are centred on the
    // button's face and not on its full height.
    Object& face = background.Owner().AddChild("Face", Fill(0, 0, 0, 12));
    Object& coin = Picture(face, Left(54, 0, 60, 60), "icons/coin").Owner();
    Label& cost = Text(face, "Cost", Fill(), theme::White(46));

    auto& element = card.Add<UpgradeAbilityElement>({
        .type = look.type,
        .bonusAbilityTMP = bonus,
        .costTMP = cost,
        .levelText = level,
        .titleText = title,
        .button = card.Add<LongClickButton>(
            {.backgroundButton = background, .requiredHoldTime = 0.4F, .minRequiredHoldTime = 0.05F}),
        .backgroundButton = background,
        .animator = animator,
        .listImageState = {"ui/button-grey", "ui/button-jade"},
    });
    // Captures references to widgets of this same card, so they last as long as the element that
    // calls the handler.
    element.onStateChanged.Add(kWholeScene, [&plate, &title, &coin, &cost](UpgradeAbilityElement::State state) {
        using enum UpgradeAbilityElement::State;
        // An affordable card's title is dark, and needs a pale plate in place of an outline.
        plate.SetActive(state == Affordable);
        // Starts from the current style, so a colour already set on the title is kept, and can
        // serve as the outline's colour below.
        TextStyle titleStyle = title.Style();
        // An outline of 1 in the text's own colour only thickens the letters. In the other states
        // the usual white style's outline returns, in ink.
        titleStyle.outline = state == Affordable ? 1 : theme::White(kTitleSize).outline;
        titleStyle.outlineColor = state == Affordable ? titleStyle.color : theme::Ink;
        title.SetStyle(titleStyle);
        coin.SetActive(state != Maxed);
        coin.opacity = state == Affordable ? 1 : 0.6F;
        // The coin is centred at 54 and 60 wide, so it ends at 84, where the price begins. When
        // maxed the coin is hidden, and equal margins of 20 centre the text on the button.
        cost.Owner().SetAnchors(Fill(state == Maxed ? 20 : 84, 0, 20, 0));
        // Three cases: the default colour when affordable, gold when maxed, and otherwise the
        // colour for too little gold.
        cost.SetColor(state == Affordable ? Color() : state == Maxed ? theme::Gold : theme::Short);
    });
    return element;
}

} // namespace

AbilityCards BuildAbilityCards(const Layers& layers) {
    // Its top edge lies under the control row; the navigation covers what reaches past the screen.
    Object& board = Picture(layers.home, Bottom(0, -264, 1080, 600), "abilities/planks").Owner();
    board.isOpaque = true;
    board.blocksPointer = true;

    // As wide as the cards themselves: the outer ones reach 352 + 167 = 519 to either side, 1038
    // in all. The buttons start as null and are filled in the loop.
    AbilityCards cards{board.AddChild("AbilityCards", Top(0, 211, 1038, 390)), {}};
    std::vector<UpgradeAbilityElement*> elements;
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        elements.push_back(&BuildCard(cards.row, kCards[i]));
        cards.buttons[i] = &elements.back()->Owner().Require<Button>();
    }
    // The list is moved from here, so the buttons have to be collected before this call.
    layers.managers.Add<UpgradeAbilityPopupManager>({
        .listElements = std::move(elements),
        .notifyAnimator = Notice(Screen(layers.notices, "Home"), "Notice", Top(0, 1070, 460, 92), "Not enough gold"),
    });
    return cards;
}

AbilityPlayerUpUI& BuildStatChip(const Layers& layers) {
    Object& chip = Raised(layers.home, TopLeft(128, 254, 216, 104), "abilities/chip");
    // The return type is spelled out because a lambda without one would return the Label by value,
    // and the component below needs the label in the scene.
    const auto line = [&chip](const char* name, float y, const Sprite& icon) -> Label& {
        Picture(chip, Left(38, y, 44, 44), icon);
        return Text(chip, name, Left(135, y, 140, 44), theme::Dark(36).In(theme::Ink).Left());
    };
    return chip.Add<AbilityPlayerUpUI>({
        .attackAbility = line("AttackValue", -23, "icons/attack"),
        .healthAbility = line("HealthValue", 24, "icons/health"),
    });
}

} // namespace scene
