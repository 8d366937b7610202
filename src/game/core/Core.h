#pragma once

// What nearly every game component needs.
#include "engine/Log.h"
#include "engine/Template.h"

namespace engine {
class Animator;
class Button;
class Collider;
class Image;
class Label;
class ScrollView;
class Slider;
class SpriteView;
} // namespace engine

namespace game {
using namespace engine;
// The C library has a `log` too; this makes the name mean ours.
namespace log = engine::log;
} // namespace game
