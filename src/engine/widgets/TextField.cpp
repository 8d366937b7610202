/*
 * Edits one line of text while the world names this field as the focused one. `Focus` ends the
 * edit of any other field and remembers the text, `Handle` changes it, and `Leave` either keeps it
 * or restores what was remembered. The label shows only the end that fits, and the late frame
 * refreshes it and puts the caret behind it.
 */
#include "engine/widgets/TextField.h"

#include "engine/Utf8.h"
#include "engine/World.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

bool IsControl(char byte) {
    // The bytes of a longer UTF-8 character are 0x80 or above. Where `char` is signed they would
    // be negative and pass for control characters without the cast.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

/// As much of the end of a text as fits a width in ems.
std::string_view Tail(std::string_view text, float room, const Typeface& typeface) {
    std::size_t start = text.size();
    char32_t following = 0;
    // Walks back from the end and skips continuation bytes, so the cut falls only where a
    // character begins.
    for (std::size_t position = text.size(); position-- > 0;) {
        const bool continuesCharacter = (static_cast<unsigned char>(text[position]) & 0xC0U) == 0x80U;
        if (continuesCharacter) {
            continue;
        }
        std::string_view rest = text.substr(position);
        const char32_t character = utf8::Take(rest);
        // Kerning belongs to a pair, so it is added once the character to the right is known; 0
        // means there is none yet.
        room -= typeface.Advance(character) + (following != 0 ? typeface.Kerning(character, following) : 0);
        if (room < 0) {
            break;
        }
        start = position;
        following = character;
    }
    return text.substr(start);
}

} // namespace

void TextField::OnAttach() {
    PointerHandler::OnAttach();
    _links.caret.SetActive(false);
}

void TextField::SetText(std::string text) {
    _text = std::move(text);
    _textBeforeEdit = _text;
    ShowText();
}

bool TextField::IsFocused() const {
    return GetWorld()._focusedField.Get() == this;
}

void TextField::Focus() {
    if (IsFocused() || !Owner().IsShown()) {
        return;
    }
    if (TextField* other = GetWorld()._focusedField.Get()) {
        // This must come before the new focus is stored, since `Leave` acts only on the focused
        // field and clears the focus.
        other->Leave(true);
    }
    GetWorld()._focusedField = this;
    GetDevice().keyboard.SetTextEntry(true);
    _textBeforeEdit = _text;
    // Starts the blink afresh, with the caret visible.
    _lastKeyTime = GetWorld().Time();
    _links.caret.SetActive(true);
}

void TextField::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    _lastKeyTime = GetWorld().Time();
    switch (event.kind) {
    case Kind::Text:
        std::ranges::remove_copy_if(event.text, std::back_inserter(_text), IsControl);
        break;
    case Kind::Backspace:
        if (!_text.empty()) {
            utf8::DropLast(_text);
        }
        break;
    case Kind::Enter:
    case Kind::Escape:
        Leave(event.kind == Kind::Enter);
        break;
    case Kind::PointerDown:
        if (!Owner().ScreenRect().Contains(event.position)) {
            Leave(true);
        }
        break;
    default:
        break;
    }
}

void TextField::Leave(bool keepsText) {
    if (!IsFocused()) {
        return;
    }
    // Cleared first, so that a listener below that hides this field or calls for its end finds
    // nothing left to leave.
    GetWorld()._focusedField = {};
    GetDevice().keyboard.SetTextEntry(false);
    _links.caret.SetActive(false);
    // This also makes the outcome the text that a later edit would go back to.
    SetText(keepsText ? _text : _textBeforeEdit);
    if (keepsText) {
        // A copy, since a listener may set the text.
        GetWorld().Guard([this] { onEndEdit(std::string(_text)); });
    }
    onDeselect();
}

void TextField::ShowText() {
    Label& label = _links.label;
    const float width = label.Owner().Size().x;
    // A label without width sets no limit, so it gets the whole text. Dividing by the font size
    // gives the room in ems.
    label.SetText(width > 0 ? Tail(_text, width / label.Style().size, GetDevice().typeface) : _text);
}

void TextField::OnLateFrame() {
    if (!IsFocused()) {
        return;
    }
    ShowText();
    const TextLayout& layout = _links.label.Laid();
    // The layout counts y downwards and the object upwards, hence the sign. Half a capital's
    // height above the baseline puts the caret level with the middle of the letters.
    _links.caret.SetLocalPosition({layout.end.x, layout.size * TextLayout::kCapHeight / 2 - layout.end.y});
    _links.caret.opacity = std::fmod(GetWorld().Time() - _lastKeyTime, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0;
}

} // namespace engine
