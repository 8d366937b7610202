#pragma once

#include "scene/Layers.h"

namespace engine {
class HoleMask;
} // namespace engine

namespace scene {

/// Moves the shown speech of a spotlight, on every frame, to where it keeps clear of what it talks about (the target,
/// its outline, its hand and the card that holds it) and of every open popup, and covers as little else as it can:
/// controls, captions and the fight. The speech is drawn over the popups, so that one that opens in the middle of a
/// lesson never hides it. Add this after whatever switches the spotlight on, so that the speech is in place on the
/// first frame that shows it.
void PlaceSpeech(const Layers& layers, Object& spotlight, const engine::HoleMask& overlay, const Object& hole);

} // namespace scene
