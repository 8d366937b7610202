#pragma once

namespace scene {

struct Layers;

/// The banner over the sky that says, while it lasts, that progress is not being saved.
void BuildSaveWarning(const Layers& layers);

} // namespace scene
