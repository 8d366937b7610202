#pragma once

namespace engine {

enum class Ease { Linear, Smooth, In, Out, Back, Step };

/// Shapes a share of the way, which is first clamped to 0..1. `Back` overshoots before it settles.
float Eased(Ease ease, float share);

} // namespace engine
