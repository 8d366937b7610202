/*
 * Keeps one current panel among those not withdrawn. Buttons, swipes and the timer all end in
 * NextContent or PreviousContent, which let Offered pick a panel and SetCurrentIndex accept it.
 * ShowContent then brings the panels, arrows and countdown into line and reports through onShown.
 */
#include "game/economy/packs/ContentManager.h"

#include "engine/World.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/Button.h"

#include <algorithm>
#include <cmath>

namespace game {

ContentManager::ContentManager(Links links)
    : _links(std::move(links)), _withdrawn(_links.contentPanels.size(), false) {}

void ContentManager::OnFirstFrame() {
    Listen(_links.nextButton.onClick, [this] { NextContent(); });
    Listen(_links.prevButton.onClick, [this] { PreviousContent(); });
    ShowContent();
    Repeat(1, 1, [this] { AutoMoveContent(); });
}

void ContentManager::DetectSwipe() {
    const Pointer& pointer = GetWorld().GetPointer();
    if (pointer.WentDown()) {
        _touchStartPos = pointer.Position();
    }
    if (!pointer.WentUp()) {
        return;
    }
    const float travel = pointer.Position().x - _touchStartPos.x;
    // Judged only on release and by horizontal travel: exactly 50 is still no swipe. Dragging
    // right, a positive travel, brings back the previous panel.
    if (std::abs(travel) <= kSwipeThreshold || !IsTouchInContentArea()) {
        return;
    }
    if (travel > 0) {
        PreviousContent();
    } else {
        NextContent();
    }
}

// Asking what the press landed on, rather than where, leaves out a carousel that is closed, clipped or covered.
bool ContentManager::IsTouchInContentArea() const {
    const Object* pressed = GetWorld().GetPointer().PressedObject();
    return pressed != nullptr && pressed->IsWithin(Owner());
}

void ContentManager::NextContent() {
    SetCurrentIndex(Offered(_currentIndex + 1, 1));
}

void ContentManager::PreviousContent() {
    SetCurrentIndex(Offered(_currentIndex - 1, -1));
}

int ContentManager::Offered(int from, int step) const {
    for (int tried = 0; tried < Count(); ++tried) {
        // Adding Count() before the second remainder keeps the index from going negative: with 4
        // panels, going back from 0 gives -1, then 3. With no panels the loop never runs, so
        // nothing is divided by zero.
        const int index = ((from + tried * step) % Count() + Count()) % Count();
        if (IsOffered(index)) {
            return index;
        }
    }
    return -1;
}

void ContentManager::SetCurrentIndex(int index) {
    // Offered's -1 fails this test too, so a carousel with nothing left stays as it is.
    if (IsOffered(index)) {
        _currentIndex = index;
        ShowContent();
    }
}

void ContentManager::Withdraw(int index) {
    if (!IsOffered(index)) {
        return;
    }
    At(_withdrawn, index) = true;
    if (index == _currentIndex) {
        // The flag is already set, so the search steps past this panel. When none is left, -1
        // becomes 0 to keep the index in range, and ShowContent still hides that panel.
        _currentIndex = std::max(Offered(index, 1), 0);
    }
    ShowContent();
}

bool ContentManager::IsOffered(int index) const {
    return index >= 0 && index < Count() && !At(_withdrawn, index);
}

int ContentManager::OfferedCount() const {
    return static_cast<int>(std::ranges::count(_withdrawn, false));
}

void ContentManager::ShowContent() {
    for (int index = 0; index < Count(); ++index) {
        At(_links.contentPanels, index)->SetActive(index == _currentIndex && IsOffered(index));
    }
    const bool isEmpty = OfferedCount() == 0;
    _links.emptyPanel.SetActive(isEmpty);
    // One panel has nowhere to go.
    _links.nextButton.Owner().SetActive(OfferedCount() > 1);
    _links.prevButton.Owner().SetActive(OfferedCount() > 1);
    // Whatever leads here, a press or a withdrawal included, starts the full countdown again.
    _timer = kAutoMoveTime;
    onShown(isEmpty ? -1 : _currentIndex);
}

void ContentManager::AutoMoveContent() {
    _timer -= 1;
    if (_timer <= 0) {
        // Needed when no panel is left: NextContent then changes nothing and ShowContent does not
        // reset the timer.
        _timer = kAutoMoveTime;
        NextContent();
    }
}

} // namespace game
