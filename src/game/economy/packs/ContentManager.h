#pragma once

#include "engine/Signal.h"
#include "game/core/Core.h"

namespace game {

/// A carousel that goes round its panels by button, by swipe and by itself. A swipe begins on the carousel's own
/// object, which must take presses. A panel that has been withdrawn is hidden for good and stepped over.
class ContentManager : public Component {
public:
    struct Links {
        std::vector<Object*> contentPanels;
        Button& nextButton;
        Button& prevButton;
        /// Shown in the place of the panels once every one is withdrawn.
        Object& emptyPanel;
    };
    explicit ContentManager(Links links);

    /// Ignores an index that is no panel's, or a withdrawn one's.
    void SetCurrentIndex(int index);
    /// Takes the panel out of the round, and moves on if it was on show.
    void Withdraw(int index);
    bool IsOffered(int index) const;
    /// The panels still in the round.
    int OfferedCount() const;

    /// With the index of the panel, or -1 when none is left.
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
    /// The nearest panel in the round from `from` on, `step` at a time; -1 when there is none.
    int Offered(int from, int step) const;
    void ShowContent();
    void AutoMoveContent();
    int Count() const { return static_cast<int>(_links.contentPanels.size()); }

    Links _links;
    std::vector<bool> _withdrawn;
    float _timer = 0;
    int _currentIndex = 0;
    Vec2 _touchStartPos{0};
};

} // namespace game
