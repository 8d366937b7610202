/*
 * Builds the row of controls under the battlefield: an arrow at either end, three skills and the
 * auto button. The skills are complete here, as each gets a SkillVisual and the bar a
 * SkillVisualController over them. The arrows, the auto button and its switch get no click
 * handlers and are returned in a ControlRow for the caller to connect.
 */
#include "scene/home/ControlRow.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "game/battle/hero/SkillVisual.h"
#include "game/battle/hero/SkillVisualController.h"
#include "game/widgets/HoldButton.h"

namespace scene {
namespace {

/// Low enough that the hero's widest swing at the near edge of the field, and whoever fights him there, stays over
/// it, and short enough to leave the ability cards their room under it.
constexpr float kRowY = 1280;
constexpr float kRowHeight = 140;
constexpr float kSkillSize = 136;

// The x values are centres measured from the screen's left edge. With a size of 136 and a step of
// 152, neighbouring skills are 16 apart.
struct SkillLook {
    float x;
    const char* face;
    const char* icon;
};
constexpr std::array kSkills{
    SkillLook{296, "controls/face-plum", "icons/skill-diamond"},
    SkillLook{448, "controls/face-sky", "icons/skill-bolt"},
    SkillLook{600, "controls/face-fire", "icons/skill-whirl"},
};

Button& BuildArrow(Object& home, std::string name, float x, float direction) {
    Button& button = kit::BlankButton(home, std::move(name), kit::TopLeft(x, kRowY, 182, kRowHeight), kit::Tone::Gold);
    // One picture serves both arrows: a direction of -1 mirrors it for the left, 1 leaves it as
    // drawn. The direction has no other effect here.
    kit::Picture(kit::Face(button), kit::Centre(0, 0, 116, 116), "icons/arrow").Owner().SetScale({direction, 1});
    return button;
}

Label& BuildTip(Object& skill) {
    // Shifted 90 to the right of its skill, so that the wide tip stays on the screen for the first
    // skill too: centred at 296 + 90 = 386, it spans 46 to 726. For the last skill it spans 350 to
    // 1030.
    Object& tip = kit::Raised(skill, kit::Top(90, -112, 680, 180), "ui/tip");
    tip.name = "Tip";
    tip.SetActive(false);
    kit::SpringUp(tip);
    skill.Add<HoldButton>({.message = tip});
    return kit::Text(tip, "Description", kit::Fill(24, 14, 24, 14), theme::Light(36).Rich().Wrapped());
}

// Stacks the layers from back to front: ring, lit ring, face, icon, countdown, lock. The lit ring
// reaches 24 past the skill and lies under the face, so it shows around the edge.
SkillVisual& BuildSkill(Object& home, std::string name, const SkillLook& look) {
    Object& skill = home.AddChild(std::move(name), kit::TopLeft(look.x, kRowY, kSkillSize, kSkillSize));
    const Anchors face = kit::Centre(0, -1, 110, 110);
    kit::Picture(skill, kit::Fill(), "controls/ring");
    Object& ready = kit::Picture(skill, kit::Fill(-24), "controls/ring-lit").Owner();
    ready.SetActive(false);
    kit::Picture(skill, face, look.face);
    kit::Picture(skill, kit::Centre(0, -1, 106, 106), look.icon);

    Image& sweep = kit::Picture(skill, kit::Centre(0, 0, 121, 121), "controls/sweep");
    sweep.fill = Image::Fill::Radial;
    sweep.Owner().SetActive(false);
    // A child of the sweep, so the number appears and disappears with it.
    Label& count = kit::Text(sweep.Owner(), "Count", kit::Fill(), theme::White(64));

    // Left active, so a skill looks locked until its SkillVisual says otherwise. It has the face's
    // place and comes after the icon and the countdown, and so covers them.
    Object& lock = kit::Picture(skill, face, "controls/face-locked").Owner();
    kit::Picture(lock, kit::Centre(0, 0, 85, 85), "icons/lock");
    return skill.Add<SkillVisual>({.imageCountDown = sweep,
                                   .textCountDown = count,
                                   .lockObject = lock,
                                   .readyObject = ready,
                                   .descriptionText = BuildTip(skill)});
}

void BuildSkillBar(Object& home) {
    Object& bar = home.AddChild("Skills", kit::Fill());
    std::vector<SkillVisual*> skills;
    skills.reserve(kSkills.size());
    for (const SkillLook& look : kSkills) {
        // The name is formed before the push, so the size is the index of the new skill: Skill0,
        // Skill1, Skill2.
        skills.push_back(&BuildSkill(bar, "Skill" + std::to_string(skills.size()), look));
    }
    bar.Add<SkillVisualController>({.listSkillViusal = std::move(skills)});
}

Animator& BuildSwitch(Object& face) {
    kit::Text(face, "Caption", kit::Top(0, 32, 140, 44), theme::Light(36), "Auto");
    Object& track = kit::Picture(face, kit::Top(0, 84, 124, 52), "controls/switch-off").Owner();
    Object& lit = kit::Picture(track, kit::Fill(), "controls/switch-on").Owner();
    Object& knob = kit::Picture(track, kit::Centre(0, 0, 56, 56), "controls/knob").Owner();
    // One function draws any point between off (0) and on (1), so both clips pass through the same
    // looks.
    const auto pose = [&lit, &knob](float on) {
        lit.opacity = on;
        knob.SetLocalPosition({Lerp(-35.F, 35.F, on), 0});
    };
    // Sets the off look at once, since no clip has been played yet.
    pose(0);
    return track.Add<Animator>()
        .AddClip({.name = "On", .length = 0.12F, .pose = pose})
        .AddClip({.name = "Off", .length = 0.12F, .pose = [pose](float share) { pose(1 - share); }})
        .AddBool("IsAuto", "On", "Off");
}

} // namespace

ControlRow BuildControlRow(const Layers& layers) {
    Button& left = BuildArrow(layers.home, "Left", 112, -1);
    BuildSkillBar(layers.home);
    Button& automatic = kit::BlankButton(layers.home, "Auto", kit::TopLeft(774, kRowY, 162, 132), kit::Tone::Wood);
    // The members are built in the order they are listed, so the right arrow is added to the home
    // layer after the auto button.
    return {.left = left,
            .right = BuildArrow(layers.home, "Right", 968, 1),
            .automatic = automatic,
            .autoSwitch = BuildSwitch(kit::Face(automatic))};
}

} // namespace scene
