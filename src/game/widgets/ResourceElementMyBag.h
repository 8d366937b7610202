#pragma once

#include "engine/widgets/Image.h"
#include "game/core/Core.h"
#include "game/core/Enums.h"

namespace game {

/// One line on what a currency is for.
std::string_view ResourceNote(TypeResource type);

/// A tile that shows an amount of one currency.
class ResourceElementMyBag : public Component {
public:
    struct Links {
        Image& backgroundImage;
        Image& iconImage;
        Label& quantityText;
        Label& messgageText;
    };
    explicit ResourceElementMyBag(Links links) : _links(links) {}

    void SetUI(const Sprite& spriteBackground, const Sprite& spriteIcon, float quantity);
    /// What the currency is for.
    void SetMessageText(std::string_view message);

private:
    Links _links;
};

} // namespace game
