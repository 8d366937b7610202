#pragma once

#include "engine/Signal.h"
#include "game/core/Core.h"

namespace game {

/// A carousel that goes round its panels by button, by swipe and by itself. A swipe begins on the carousel's own
/// object, which must take presses.
class ContentManager : public Component {
public:
    struct Links {
        std::vector<Object*> contentPanels;
        Button& nextButton;
        Button& prevButton;
    };
    explicit ContentManager(Links links) : _links(std::move(links)) {}

    /// Ignores an index that is no panel's.
    void SetCurrentIndex(int index);

    /// With the index of the panel.
    Signal<int> onShown;

private:
    static constexpr float kAutoMoveTime = 5;
    static constexpr float kSwipeThreshold = 50;

    void OnFirstFrame() override;
    void OnFrame() override { DetectSwipe(); }
    void DetectSwipe();
    bool IsTouchInContentArea() const;
    void NextContent();
    void PreviousContent();
    void ShowContent();
    void AutoMoveContent();
    int Count() const { return static_cast<int>(_links.contentPanels.size()); }

    Links _links;
    float _timer = 0;
    int _currentIndex = 0;
    Vec2 _touchStartPos{0};
};

} // namespace game
