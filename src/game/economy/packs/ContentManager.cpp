#include "game/economy/packs/ContentManager.h"

#include "engine/World.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/Button.h"

#include <cmath>

namespace game {

void ContentManager::OnFirstFrame() {
    _links.nextButton.onClick.Add([this] { NextContent(); });
    _links.prevButton.onClick.Add([this] { PreviousContent(); });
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
    SetCurrentIndex((_currentIndex + 1) % Count());
}

void ContentManager::PreviousContent() {
    SetCurrentIndex((_currentIndex + Count() - 1) % Count());
}

void ContentManager::SetCurrentIndex(int index) {
    if (index >= 0 && index < Count()) {
        _currentIndex = index;
        ShowContent();
    }
}

void ContentManager::ShowContent() {
    for (int index = 0; index < Count(); ++index) {
        At(_links.contentPanels, index)->SetActive(index == _currentIndex);
    }
    _timer = kAutoMoveTime;
    onShown(_currentIndex);
}

void ContentManager::AutoMoveContent() {
    _timer -= 1;
    if (_timer <= 0) {
        NextContent();
    }
}

} // namespace game
