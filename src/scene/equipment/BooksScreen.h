#pragma once

#include "scene/Layers.h"

namespace scene {

/// The Talent tab's panel, a bookcase under the totals of what was bought, with the popup of a book.
Object& BuildBooksScreen(const Layers& layers);

} // namespace scene
