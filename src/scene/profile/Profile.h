#pragma once

#include "game/core/Enums.h"
#include "game/profile/ItemFactory.h"
#include "scene/Layers.h"

namespace scene {

Sprite ResourceIcon(TypeResource type);
/// The icons and frames that the item factory hands out.
ItemFactory::Links ItemSprites();

} // namespace scene
