#pragma once

#include "engine/drawing/Sprite.h"
#include "game/core/Core.h"

namespace game {

struct HeroProperty;

/// A hero's card. It stays hidden until it is given a record to show.
class HeroObject : public Component {
public:
    struct Links {
        Button& clickButton;
        Object& lockFrame;
        /// Marks the chosen hero.
        Object& selectFrame;
        /// Marks the card that the panel's buttons act on.
        Object& highlight;
        Image& avt;
    };
    explicit HeroObject(Links links) : _links(links) {}

    void SetupUIHero(const HeroProperty& hero, const Sprite& avatar);
    void SetHighlighted(bool isOn) { _links.highlight.SetActive(isOn); }
    Button& ClickButton() const { return _links.clickButton; }

private:
    void OnAttach() override;

    Links _links;
};

} // namespace game
