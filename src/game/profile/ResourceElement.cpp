#include "game/profile/ResourceElement.h"

#include "engine/widgets/Label.h"
#include "game/core/Text.h"
#include "game/data/Limits.h"

#include <algorithm>

namespace game {

void ResourceElement::SetTMP(float quantity) {
    // No more than a save can hold: a next launch would refuse it.
    quantityResource = std::min(quantityResource + quantity, kLargestAmount);
    if (resourceText) {
        resourceText->SetText(text::General(quantityResource));
    }
}

} // namespace game
