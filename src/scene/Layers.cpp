#include "scene/Layers.h"

#include "engine/Camera.h"
#include "engine/World.h"

namespace scene {
namespace {

/// Where world y = 0 lies, in pixels from the top of the screen. From the top of the tallest figure at the field's far
/// edge to the bar under the hero at its near edge, the fight stays between the buttons under the map's bar and the
/// control row.
constexpr float kHorizon = 934;
/// The field is drawn smaller than its art, so that the hero at either bound, and whoever fights him, is in full view.
constexpr float kFieldPixelsPerUnit = 130;

} // namespace

Layers::Layers(World& world)
    : managers(world.Root().AddChild("Managers")),
      scenery(world.Root().AddChild("Scenery")),
      floor(world.Root().AddChild("Floor")),
      units(world.Root().AddChild("Units")),
      effects(world.Root().AddChild("Effects")),
      camera(world.Root().AddChild("Camera")),
      screen(camera.AddChild("Screen", kit::Centre(0, 0, kScreenSize.x, kScreenSize.y))),
      home(kit::Screen(screen, "Home")),
      panels(screen.AddChild("Panels", kit::Fill())),
      bars(screen.AddChild("Bars", kit::Fill())),
      pickups(screen.AddChild("Pickups", kit::Fill())),
      popups(screen.AddChild("Popups", kit::Fill())),
      upperPopups(screen.AddChild("UpperPopups", kit::Fill())),
      notices(screen.AddChild("Notices", kit::Fill())),
      tutorial(screen.AddChild("TutorialLayer", kit::Fill())),
      reward(screen.AddChild("RewardLayer", kit::Fill())),
      gems(screen.AddChild("GemLayer", kit::Fill())),
      failure(screen.AddChild("FailureLayer", kit::Fill())) {
    units.sortsChildrenByHeight = true;
    effects.layer = kForeLayer;
    failure.layer = kFailureLayer;
    camera.Add<Camera>(kFieldPixelsPerUnit);
    camera.SetLocalPosition({0, (kHorizon - kScreenSize.y / 2) / kFieldPixelsPerUnit});
    screen.SetScale(1 / kFieldPixelsPerUnit);
}

} // namespace scene
