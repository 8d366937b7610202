/*
 * Feeds hand-made SDL events to the input translator and checks the positions and kinds of the
 * engine events that come out. Click, Touch and Change build the events, and KindsOf runs a
 * sequence of them through a single translator, because fingers and pauses are remembered from one
 * event to the next.
 */
#include "platform/InputTranslator.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

SDL_Event Click(int x, int y, Uint32 mouse = 0) {
    return {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

SDL_Event Touch(Uint32 type, SDL_FingerID finger) {
    // SDL gives finger positions as shares of the window, not in pixels as for the mouse.
    return {.tfinger = {.type = type, .fingerId = finger, .x = 0.5F, .y = 0.25F}};
}

SDL_Event Change(Uint8 change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

std::vector<Kind> KindsOf(std::initializer_list<SDL_Event> events) {
    InputTranslator translator;
    std::vector<Kind> kinds;
    for (const SDL_Event& event : events) {
        if (const auto input = translator.Translate(event, {540, 960})) {
            kinds.push_back(input->kind);
        }
    }
    return kinds;
}

TEST(InputTranslator, GivesReferencePixelsWhateverTheWindowsShape) {
    const struct {
        Vec2 window;
        SDL_Event event;
        Vec2 expected;
    } cases[] = {
        {{540, 960}, Click(100, 200), {200, 400}},
        {{1540, 960}, Click(600, 200), {200, 400}},
        {{1540, 960}, Click(400, 0), {-200, 0}},
        {{270, 1000}, Click(270, 740), {1080, 1920}},
        {{1540, 960}, Touch(SDL_FINGERDOWN, 1), {540, 480}},
    };
    for (const auto& [window, event, expected] : cases) {
        const Vec2 position = InputTranslator().Translate(event, window).value().position;
        EXPECT_FLOAT_EQ(position.x, expected.x);
        EXPECT_FLOAT_EQ(position.y, expected.y);
    }
}

TEST(InputTranslator, FollowsOnlyTheFirstFingerAndOnlyOnce) {
    // Finger 8 stays ignored even after finger 7 has gone; finger 9 comes down with no other on
    // the glass and counts again.
    EXPECT_EQ(KindsOf({Click(270, 240, SDL_TOUCH_MOUSEID), Touch(SDL_FINGERDOWN, 7), Touch(SDL_FINGERDOWN, 8),
                       Touch(SDL_FINGERMOTION, 7), Touch(SDL_FINGERUP, 7), Touch(SDL_FINGERMOTION, 8),
                       Touch(SDL_FINGERUP, 8), Touch(SDL_FINGERDOWN, 9)}),
              (std::vector{Kind::PointerDown, Kind::PointerMove, Kind::PointerUp, Kind::PointerDown}));
}

TEST(InputTranslator, ResumesOnlyAfterAPause) {
    EXPECT_EQ(
        KindsOf({Change(SDL_WINDOWEVENT_MAXIMIZED), Change(SDL_WINDOWEVENT_RESTORED), Change(SDL_WINDOWEVENT_MINIMIZED),
                 Change(SDL_WINDOWEVENT_MAXIMIZED), Change(SDL_WINDOWEVENT_RESTORED)}),
        (std::vector{Kind::Pause, Kind::Resume}));
}

} // namespace
} // namespace platform
