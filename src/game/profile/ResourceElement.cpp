#include "game/profile/ResourceElement.h"

#include "engine/widgets/Label.h"
#include "game/core/Text.h"

namespace game {

void ResourceElement::SetTMP(float quantity) {
    quantityResource += quantity;
    if (resourceText) {
        resourceText->SetText(text::General(quantityResource));
    }
}

} // namespace game
