#pragma once

#include "scene/Layers.h"

namespace scene {

/// The cards "OfferN", after the free gems in the shop's daily section, and the popup that sells them.
void BuildDailyOffers(const Layers& layers, Object& section);

} // namespace scene
