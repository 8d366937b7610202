/*
 * Shows a label's text bit by bit. `OnCreate` keeps the full text in `_writer`; showing the object
 * or a contact may then call `Restart`, which runs `Reveal` as a routine, and each step writes to
 * the labels through `Show`.
 */
#include "game/widgets/typewriterUI_v2.h"

#include "engine/Utf8.h"
#include "engine/widgets/Label.h"

namespace game {
namespace {

void SkipTags(std::string_view& text) {
    while (const std::size_t length = ColorTagLength(text)) {
        text.remove_prefix(length);
    }
}

} // namespace

void typewriterUI_v2::OnCreate() {
    if (const Label* source = _links.tmpProText != nullptr ? _links.tmpProText : _links.text) {
        _writer = source->Text();
    }
}

void typewriterUI_v2::OnFirstFrame() {
    if (_links.clearAtStart) {
        Show("");
    }
}

void typewriterUI_v2::OnShow() {
    log::Info("On Enable!");
    if (_links.startOnEnable) {
        Restart();
    }
}

void typewriterUI_v2::OnContactEnter(Collider& /*other*/) {
    log::Info("Collision!");
    if (_links.startOnContact) {
        Restart();
    }
}

void typewriterUI_v2::OnContactExit(Collider& /*other*/) {
    Show(_links.collisionExitOptions == options::complete ? _writer : "");
    StopRoutines();
}

void typewriterUI_v2::Restart() {
    // Ends a reveal still under way, so that two never write to the same labels in turn.
    StopRoutines();
    Start(Reveal());
}

Routine typewriterUI_v2::Reveal() {
    Show(_links.leadingCharBeforeDelay ? _links.leadingChar : "");
    co_await Seconds(_links.delayBeforeStart);

    // `rest` is a view into `_writer`, so the difference of their sizes is the length revealed.
    // "Hi" with the cursor "_" shows "H_", "Hi_" and at last "Hi".
    std::string_view rest = _writer;
    SkipTags(rest);
    while (!rest.empty()) {
        utf8::Take(rest);
        SkipTags(rest);
        Show(_writer.substr(0, _writer.size() - rest.size()) + _links.leadingChar);
        co_await Seconds(_links.timeBtwChars);
    }
    Show(_writer);
}

void typewriterUI_v2::Show(std::string_view text) const {
    for (Label* label : {_links.text, _links.tmpProText}) {
        if (label != nullptr) {
            label->SetText(text);
        }
    }
}

} // namespace game
