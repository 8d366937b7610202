/*
 * Builds the training ground: the talent screen at the bottom, a panel with the hero cards over
 * it, and a separate popup for unlocking. BuildHeroScreen makes a card and an avatar for each
 * entry of the roster, then hands them with the buttons and both layers of the screen to a
 * HeroManager. The position in these lists is the hero's id throughout. The whole screen hangs on
 * the character screen's root and so moves along with it.
 */
#include "scene/equipment/HeroScreen.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/equipment/HeroDetailPopup.h"
#include "game/equipment/HeroManager.h"
#include "game/equipment/HeroObject.h"
#include "game/widgets/Slide.h"
#include "scene/equipment/HeroRoster.h"
#include "scene/equipment/TalentScreen.h"

namespace scene {
namespace {

using namespace kit;

/// Hung on the parent's middle, so that the lower-left offset (-540, 0) makes it fill the screen.
constexpr Anchors kHeroPanelPlace{{0.5F, 0}, {0.5F, 1}, {-540, 0}, {540, 0}};

// Builds a card from the roster's entry, with its locked and chosen marks laid over it. HeroObject
// receives both marks and the highlight, so that they can be switched as the hero's state changes.
HeroObject& BuildCard(Object& board, int id) {
    const HeroDesign& hero = At(kHeroRoster, id);
    // There are two places: id 0 goes to the left and any other id to the right, so a third hero
    // would need a new rule here. Cards of 404 at -226 and 226 leave 48 between them.
    Button& button = Control(board, "Card" + std::to_string(id), Top(id == 0 ? -226 : 226, 354, 404, 500));
    Object& card = button.Owner();
    // Reaches 14 past the card on each side. The card's face is drawn over it next, which leaves a
    // jade rim.
    Object& highlight = Picture(card, Fill(-14), "ui/round", theme::Jade).Owner();
    Picture(card, Fill(), "ui/card");
    Image& avatar = Picture(card, Top(0, 166, 272, 272));
    Text(card, "Name", Top(0, 336, 340, 60), theme::Dark(52).In(theme::Ink), hero.name);
    Text(card, "Epithet", Top(0, 384, 350, 40), theme::Dark(30), hero.epithet);

    // Shared by the Locked and Chosen badges, which therefore cover each other if both frames are
    // shown.
    const Anchors badge = Bottom(0, -60, 250, 56);
    // An empty frame groups the veil, the padlock and the badge, so that one switch shows or hides
    // the three together.
    Object& lock = card.AddChild("LockFrame", Fill());
    Picture(lock, Top(0, 166, 264, 264), "ui/disc", Color::Hex(0x2A140C, 0.35F));
    Picture(lock, Top(104, 252, 108, 108), "icons/lock");
    Text(Picture(lock, badge, "ui/well").Owner(), "Locked", Fill(), theme::Pale(32), "Locked");

    Object& chosen = card.AddChild("SelectFrame", Fill());
    Picture(chosen, Top(104, 252, 96, 96), "icons/tick");
    Text(Picture(chosen, badge, "ui/bar-jade").Owner(), "Chosen", Fill(), theme::White(32), "Chosen");

    return card.Add<HeroObject>(
        {.clickButton = button, .lockFrame = lock, .selectFrame = chosen, .highlight = highlight, .avt = avatar});
}

// Shows the hero's picture over two columns, the pieces at the left and the price at the right.
// The two buttons get no click handler here, as they are passed to the component.
HeroDetailPopup& BuildUnlockPopup(const Layers& layers) {
    const Popup popup = Dialog(layers.popups, "HeroUnlock", {760, 900}, "Unlock Hero");
    Object& stage = Picture(popup.panel, Top(0, 310, 640, 420), "ui/well-box").Owner();
    Rays(stage, Centre(0, 0, 410, 410), theme::Gold);
    Object& terms = Picture(popup.panel, Top(0, 612, 640, 140), "ui/inset").Owner();
    Text(terms, "PiecesCaption", Top(-150, 30, 280, 40), theme::Dark(30), "Hero pieces");
    Text(terms, "PriceCaption", Top(164, 30, 240, 40), theme::Dark(30), "Worth");
    return popup.root.Add<HeroDetailPopup>({
        .avatar = Picture(stage, Centre(0, 0, 300, 300)),
        .moneyCostText = Text(terms, "Price", Top(164, 90, 250, 64), theme::Dark(46).In(theme::DeepJade)),
        .availablePiecesText = Counter(terms, "Pieces", Top(-140, 90, 270, 64), "rooms/piece"),
        .buttonUnlock = TextButton(popup.panel, "Unlock", Bottom(0, -126, 380, 116), "Unlock", Tone::Gold, 48),
        .buttonClose = CloseButton(popup.panel),
    });
}

} // namespace

void BuildHeroScreen(const Layers& layers, Object& characterRoot) {
    Object& root = characterRoot.AddChild("TalentScreen", Fill());
    // Comes before the hero panel, which must be drawn over the talents.
    BuildTalentScreen(root);

    root.blocksPointer = true;
    Object& panel = Screen(root, "Heroes", kHeroPanelPlace);
    panel.blocksPointer = true;
    Object& board = BuildTrainingBoard(panel, "Heroes");

    // Both lists are filled in one loop, so that the same id finds a hero's card and avatar.
    std::vector<HeroObject*> cards;
    std::vector<Sprite> avatars;
    for (int id = 0; id < std::ssize(kHeroRoster); ++id) {
        cards.push_back(&BuildCard(board, id));
        avatars.emplace_back(At(kHeroRoster, id).avatar);
    }
    // Upgrade and Enhance share this place, so only one of them should be active at a time.
    const Anchors action = Bottom(226, -108, 380, 104);
    Button& upgrade = TextButton(board, "Upgrade", action, "Upgrade", Tone::Gold, 44);
    // Leaves Enhance as the button seen at first.
    upgrade.Owner().SetActive(false);
    layers.managers.Add<HeroManager>({
        .listHeroesObjects = cards,
        .listSpritesHero = avatars,
        .talentScreen = root,
        .heroPanel = panel,
        .buttonEnchance = TextButton(board, "Enhance", action, "Enhance", Tone::Gold, 44),
        .buttonUpgrade = upgrade,
        .buttonBack = CloseButton(board),
        .buttonSwapHero = TextButton(board, "Swap", Bottom(-226, -108, 380, 104), "Swap", Tone::Jade, 44),
        .detailHeroPopup = BuildUnlockPopup(layers),
    });
    // Done on the root, so the talents and the hero panel go out together. The unlock popup lies
    // in its own layer and is not moved.
    SlideOut(root);
}

} // namespace scene
