#pragma once

// What nearly every game component needs. What builds objects (`engine/Template.h`) and what asks the world
// (`engine/World.h`) is included by the code that does so.
#include "engine/Log.h"
#include "engine/Object.h"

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
