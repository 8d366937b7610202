/*
 * Builds the talents screen: a tree of talent nodes for each hero in the roster, and one set of
 * stars, abilities and counters that the heroes share. The trees lie on top of each other and
 * start inactive, so a tree appears once something turns it on. Each BuildNode returns a
 * TalentObject, a tree gathers these in climbing order into a TalentSystemProperty, and
 * BuildTalentScreen passes the trees and shared widgets to one TalentManager. Positions in these
 * lists carry meaning, so their order must be kept.
 */
#include "scene/equipment/TalentScreen.h"

#include "engine/Camera.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/equipment/TalentManager.h"
#include "scene/equipment/HeroRoster.h"

#include <cmath>

namespace scene {
namespace {

using namespace kit;

constexpr int kNodes = TalentSystemProperty::kNodes;
constexpr int kAbilityEmblems = 6;
/// By `TalentType`.
constexpr std::array kTalentIcons{"rooms/talent-attack", "rooms/talent-cooldown", "rooms/talent-range"};
// Indexed by the same type as kTalentIcons, so a new talent type needs an entry at the same
// position in both.
constexpr std::array kTalentKinds{"Attack", "Skill cooldown", "Skill range"};
constexpr Color kGain = Color::Hex(0x7FE3B4);
constexpr Color kShade = Color::Hex(0x2A140C, 0.4F);

/// The tree climbs in a zigzag. From the middle of the screen's top edge, y downwards.
Vec2 NodeCentre(int node) {
    // Even nodes stand on the left and odd ones on the right, each 102 higher than the last: node
    // 0 is at (-78, 1512), node 1 at (78, 1410), node 2 at (-78, 1308).
    return {node % 2 == 0 ? -78 : 78, 1512 - 102 * node};
}

// Draws the strip from the node before to this one, so node must be at least 1. The strip is
// centred between the two and turned to the slope. For node 1 the step is (156, -102), which gives
// a length of about 186 and an angle of about 33 degrees; y is negated because the layout counts
// it downwards.
void Link(Object& parent, int node, float thickness, Color color) {
    const Vec2 step = NodeCentre(node) - NodeCentre(node - 1);
    const Vec2 middle = NodeCentre(node) - step / 2.F;
    Solid(parent, Top(middle.x, middle.y, std::hypot(step.x, step.y), thickness), color)
        .Owner()
        .SetRotation(std::atan2(-step.y, step.x) / kRadiansPerDegree);
}

Object& Padlock(Object& medallion, float size) {
    Object& lock = Picture(medallion, Fill(4), "ui/disc", kShade).Owner();
    lock.name = "Lock";
    // The negative offsets hang the padlock over the corner: at size 56 it reaches 14 past the
    // side and about 20 past the bottom. As a child of the shade, it hides along with it.
    Picture(lock, BottomRight(-size * 0.25F, -size * 0.35F, size, size), "icons/lock");
    return lock;
}

TalentObject& BuildNode(Object& paths, Object& tree, int node, TalentType kind) {
    const Vec2 centre = NodeCentre(node);
    if (node > 0) {
        // The dark strip is 10 wider than the tan one, which leaves an edge of 5 on both sides.
        Link(paths, node, 26, theme::Ink);
        Link(paths, node, 16, theme::Tan);
    }
    // Gathers what marks this node as reached, so one object switches the gold strip and the glow
    // together. The strip is as wide as the tan one and covers it exactly. Node 0 has nothing
    // below it and gets the glow alone.
    Object& lit = paths.AddChild("Lit", Fill());
    if (node > 0) {
        Link(lit, node, 16, theme::Gold);
    }
    Picture(lit, Top(centre.x, centre.y, 220, 220), "ui/glow", theme::Gold);

    // Puts the plate on the outer side of the medallion. For a node at -78 the plate spans -460 to
    // -88, partly under the medallion, whose edge is at -140. Moving the text 26 further out ends
    // it at -152, clear of that edge.
    const float side = centre.x < 0 ? -1 : 1;
    Object& root = tree.AddChild("Node" + std::to_string(node), Top(centre.x, centre.y, 124, 124));
    Object& plate = Picture(root, Centre(side * 196, 0, 372, 100), "ui/well-box").Owner();
    Label& detail = Text(plate, root.name, Centre(side * 26, -18, 296, 42), theme::Pale(32));
    Text(plate, root.name + "Kind", Centre(side * 26, 21, 296, 36), theme::Pale(28).In(theme::Gold),
         At(kTalentKinds, kind));

    // Reaches 12 past the medallion and is added before it, so it shows as a pulsing ring around
    // it.
    Object& next = Picture(root, Fill(-12), "ui/disc", theme::Jade).Owner();
    Loop(next, 1.2F, [&next](float share) { next.SetScale(1 + 0.05F * std::sin(share * 360 * kRadiansPerDegree)); });
    Picture(root, Fill(), "ui/button-round");
    Picture(root, Fill(22), At(kTalentIcons, kind));
    return root.Add<TalentObject>(
        {.detailTalentText = detail, .lockImage = Padlock(root, 56), .nextMark = next, .litPath = lit});
}

TalentSystemProperty& BuildTree(Object& screen, const HeroDesign& hero) {
    Object& tree = screen.AddChild("Tree", Fill());
    tree.SetActive(false);
    SpringUp(Picture(tree, Top(0, 466, 448, 464), hero.figure).Owner());
    Text(Picture(tree, Top(0, 734, 400, 92), "ui/ribbon-red").Owner(), "Name", Fill(64, 0, 64, 20), theme::White(44),
         hero.name);

    // Added before the nodes, so the strips and glows run beneath the medallions and plates.
    Object& paths = tree.AddChild("Paths", Fill());
    std::array<TalentObject*, kNodes> nodes{};
    for (int node = 0; node < kNodes; ++node) {
        At(nodes, node) = &BuildNode(paths, tree, node, At(hero.talents, node).talentType);
    }
    return tree.Add<TalentSystemProperty>({.listObjects = nodes, .designs = hero.talents, .icon = hero.abilities});
}

std::vector<Object*> BuildStars(Object& screen) {
    std::vector<Object*> stars;
    for (int star = 0; star < kNodes; ++star) {
        // Stars stand 66 apart and centred: the factor runs from -(kNodes - 1) to kNodes - 1 in
        // steps of 2.
        const Anchors place = Top(static_cast<float>(2 * star - (kNodes - 1)) * 33, 812, 62, 62);
        // This dim star stays in place as the empty slot. The bright one over it is the one
        // returned for switching.
        Picture(screen, place, "icons/star", kShade);
        Object& lit = Picture(screen, place, "icons/star").Owner();
        lit.name = "Star" + std::to_string(star);
        SpringUp(lit, 0.2F);
        stars.push_back(&lit);
    }
    return stars;
}

struct AbilitySlots {
    std::vector<Image*> emblems;
    std::vector<Object*> locks;
};

AbilitySlots BuildAbilities(Object& screen) {
    AbilitySlots slots;
    Object& board = Raised(screen, Top(432, 490, 168, 536), "ui/tip");
    for (int slot = 0; slot < TalentSystemProperty::kAbilities; ++slot) {
        const float y = 82 + 168 * static_cast<float>(slot);
        // Made without a sprite. The image goes to TalentManager together with the sprites to
        // choose from.
        Image& emblem = Picture(board, Top(0, y, 120, 120));
        Object& lock = Padlock(emblem.Owner(), 52);
        lock.name = "AbilityLock" + std::to_string(slot);
        Picture(board, Top(-16, y + 80, 38, 38), "icons/star");
        Text(board, "AbilityLevel" + std::to_string(slot), Top(20, y + 80, 36, 38), theme::Pale(30),
             std::to_string(At(TalentManager::kAbilityLevels, slot)));
        // Both lists are filled in the same pass, so one index gives an emblem and its lock.
        slots.emblems.push_back(&emblem);
        slots.locks.push_back(&lock);
    }
    return slots;
}

} // namespace

Object& BuildTrainingBoard(Object& screen, std::string title) {
    Object& board = Picture(screen, Top(0, 1366, 1024, 804), "ui/panel").Owner();
    Ribbon(board, Top(0, 14, 520, 104), std::move(title));
    return board;
}

void BuildTalentScreen(Object& parent) {
    Object& screen = Screen(parent, "Talents", Centre(0, 0, kScreenSize.x, kScreenSize.y));
    Picture(screen, Fill(0, 160, 0, 140), "rooms/dojo").Owner().isOpaque = true;
    Object& board = BuildTrainingBoard(screen, "Talents");

    // In roster order, so a tree has the same index as its hero.
    std::vector<TalentSystemProperty*> trees;
    trees.reserve(kHeroRoster.size());
    for (const HeroDesign& hero : kHeroRoster) {
        trees.push_back(&BuildTree(screen, hero));
    }
    std::vector<Sprite> emblems;
    for (int emblem = 1; emblem <= kAbilityEmblems; ++emblem) {
        emblems.emplace_back("rooms/ability-" + std::to_string(emblem));
    }
    const AbilitySlots abilities = BuildAbilities(screen);

    Label& attack = Counter(screen, "AttackValue", Top(-160, 884, 440, 64), "icons/attack", 38);
    // Narrows the number to make room for the bonus added below. In the 440 wide counter it ends
    // at 244, and the bonus starts at 248.
    attack.Owner().SetAnchors(Fill(58, 0, 196, 0));
    Label& cost = Counter(board, "Cost", Bottom(334, -112, 272, 64), "rooms/piece", 34);
    cost.Owner().SetAnchors(Fill(88, 0, 14, 0));
    cost.SetStyle(theme::Pale(34).Left());
    // Hangs beside the cost label in the counter's frame, not under the label, so the terms and
    // the cost can be shown or hidden separately.
    Object& terms = cost.Owner().Parent()->AddChild("Terms", Fill());
    Text(terms, "Paid", Left(72, 0, 32, 64), theme::Pale(34).Right(), "0");
    Text(terms, "Free", Right(-62, 0, 84, 64), theme::Pale(32).In(kGain), "Free");
    screen.Add<TalentManager>({
        .listSystems = trees,
        .listImgAbilityObjects = emblems,
        .listAbilityObjects = abilities.emblems,
        .listImageUnlockAbility = abilities.locks,
        .listStarHolder = BuildStars(screen),
        .costText = cost,
        .costTerms = terms,
        .attackText = Text(*attack.Owner().Parent(), "Bonus", Fill(248, 0, 18, 0), theme::Pale(34).In(kGain)),
        .baseAttackText = attack,
        .baseHPText = Counter(screen, "HealthValue", Top(266, 884, 300, 64), "icons/health", 38),
        .upgradeButton = TextButton(board, "Upgrade", Bottom(0, -108, 330, 104), "Upgrade", Tone::Gold, 44),
        .backButton = CloseButton(board),
    });
}

} // namespace scene
