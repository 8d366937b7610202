#pragma once

#include "engine/Signal.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class Label;

/// One line of typed text. Enter or a press elsewhere ends the edit; Escape, or hiding the field, abandons it.
class TextField : public PointerHandler {
public:
    /// The caret is a child of the label's object, placed from its centre.
    struct Links {
        Label& label;
        Object& caret;
    };
    explicit TextField(Links links) : _links(links) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// Takes the keyboard.
    void Focus();
    bool IsFocused() const;

    Signal<const std::string&> onEndEdit;
    /// Follows `onEndEdit`, and comes alone when the edit is abandoned.
    Signal<> onDeselect;

private:
    friend class World;

    void OnAttach() override;
    void OnPointerDown() override { Focus(); }
    void OnHide() override { Leave(false); }
    void OnLateFrame() override;
    void Handle(const InputEvent& event);
    void Leave(bool keepsText);
    void ShowText();

    Links _links;
    std::string _text;
    std::string _textBeforeEdit;
    double _lastKeyTime = 0;
};

} // namespace engine
