/*
 * Drives the tutorial as a list of steps, one of which at a time is attached to its target's
 * button. A click on the target, or a step found moot, runs the step's closing event, saves and
 * attaches the next one. InitOnStart restores the progress and attaches a step, and StartGuiding
 * must follow before the spotlight can appear. From then on Guide runs on each late frame while a
 * step remains, and chooses between the spotlight and a tap hint.
 */
#include "game/shell/TutorialManager.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/HoleMask.h"
#include "game/core/Text.h"
#include "game/data/saves/SaveStore.h"
#include "game/economy/ShopManager.h"
#include "game/shell/CircleTutorialVisual.h"

#include <algorithm>

namespace game {

void TutorialManager::InitOnStart() {
    bool resumes = true;
    const auto saved = SaveStore::Instance().LoadOrCreate(TypeJsonData::TutorialData, [&resumes] {
        // The default is made only when there is no save, which is how a new player is told from a
        // returning one.
        resumes = false;
        return TutorialProgressData();
    });
    isInTutorial = !saved.IsComplete;
    // Sets every lock either way: a finished tutorial opens them all, and an unfinished one shuts
    // them all before a record reopens some.
    for (const LockedControl& control : _links.listLockButton) {
        SetLocked(control, isInTutorial);
    }
    if (saved.IsComplete) {
        TurnOffMaskClickFilter();
        return;
    }
    if (resumes) {
        const int step = saved.CurrentStepTutorial;
        // The saved number is the index of the step to attach next, so it may equal the length of
        // the list.
        SaveStore::Require(step >= 0 && step <= std::ssize(_links.listTutorialStep), TypeJsonData::TutorialData,
                           fmt::format("the tutorial has no step {}", step));
        // The record belongs to the step before the saved one: with 3 saved, record 2 applies.
        // With 0 saved there is none before it, so record 0 serves.
        SetUpTutorialByIndex(std::max(step - 1, 0));
    }
    NextStepTutorial();
    ShopManager::Instance().SetPositionForContentInTutorial();
}

void TutorialManager::StartGuiding() {
    _isGuiding = true;
    TurnOnMaskClickFilter();
}

void TutorialManager::UnlockButton(Lock lock) {
    SetLocked(At(_links.listLockButton, lock), false);
}

void TutorialManager::SetLocked(const LockedControl& control, bool isLocked) {
    for (Button* button : control.buttons) {
        button->SetInteractable(!isLocked);
    }
    control.overlay->SetActive(isLocked);
}

void TutorialManager::SetUpTutorialByIndex(int index) {
    SetUpTutorialByProperty(At(_links.listTutorialStep, index).reInitTutorialStep);
}

void TutorialManager::SetUpTutorialByProperty(const ReInitTutorialStep& record) {
    numberWaveCount = record.waveCount;
    indexStep = record.index;
    stopSpawn = record.isStopSpawn;
    log::Info("stop spawn value: {}", text::Bool(stopSpawn));
    // Only one record is replayed, after all locks were shut, so it must also account for the
    // locks that earlier steps opened.
    for (const Lock lock : record.listIndexUnlockButton) {
        UnlockButton(lock);
        log::Info("unlock button");
    }
    if (record.eventSetup) {
        record.eventSetup();
    }
}

void TutorialManager::NextStepTutorial() {
    // Saved before indexStep moves on, so the save names the step about to begin.
    Save();
    if (_step) {
        // The field is emptied even when no step follows, and TriggerEventTutorial takes an empty
        // _step for the end.
        std::exchange(_step, {})->Remove();
    }
    if (indexStep == std::ssize(_links.listTutorialStep)) {
        TurnOffMaskClickFilter();
        return;
    }
    const TutorialStep::Links& next = At(_links.listTutorialStep, indexStep);
    Object& target = next.target();
    // The step keeps a reference into listTutorialStep, so that list must not change while a step
    // is attached.
    _step = target.Add<TutorialStep, const TutorialStep::Links&>(next);
    Listen(_step->onTargetClicked, [this] {
        TriggerEventTutorial(*_step);
        // Guides at once, so the spotlight need not wait for the next late frame.
        Guide();
    });
    _links.circleTutorialVisual.SetShape(next.indexShape);
    _links.overlay.FitTo(target);
    ++indexStep;
}

void TutorialManager::TriggerEventTutorial(const TutorialStep& tutorialStep) {
    if (tutorialStep.links.eventNextTutorial) {
        // Comes first because NextStepTutorial asks for the next target, which may depend on what
        // this event sets up.
        tutorialStep.links.eventNextTutorial();
    }
    NextStepTutorial();
    if (!_step) {
        OnCompleteTutorial();
    }
}

void TutorialManager::OnCompleteTutorial() {
    // Must be cleared before Save, which writes IsComplete as its opposite. The save just made by
    // NextStepTutorial still says incomplete.
    isInTutorial = false;
    UnlockButton(Lock::Missions);
    UnlockButton(Lock::Idle);
    Save();
}

void TutorialManager::Save() const {
    SaveStore::Instance().SaveDataJsonFileByType(
        TutorialProgressData{.IsComplete = !isInTutorial, .CurrentStepTutorial = indexStep},
        TypeJsonData::TutorialData);
}

bool TutorialManager::MayGuide() const {
    return _isGuiding && _step && !_links.chestScreen.IsShown();
}

bool TutorialManager::IsStepDue() const {
    // A step with waitsForGate is due only while stopSpawn is set, and other steps are due as soon
    // as guiding is allowed.
    return MayGuide() && (stopSpawn || !_step->links.waitsForGate);
}

bool TutorialManager::IsAwaitingWaves() const {
    return MayGuide() && !IsStepDue();
}

// Late, because a gate asks for the spotlight before it opens its lock and pays its gold.
void TutorialManager::OnLateFrame() {
    // Calls end with the last step. The Guide call during which it goes still reaches OfferTap,
    // which hides the hands.
    if (_isGuiding && _step) {
        Guide();
    }
}

void TutorialManager::Guide() {
    // A loop, since the step after a moot one may be moot too. IsStepDue is asked again each time,
    // as the next step may wait for a gate or not exist.
    while (IsStepDue() && _step->links.isMoot && _step->links.isMoot()) {
        TriggerEventTutorial(*_step);
    }
    if (IsStepDue()) {
        if (_step->links.prepare) {
            _step->links.prepare();
        }
        TurnOnMaskClickFilter();
        // Fitted again on every due frame and after prepare, so the hole follows a target that has
        // moved.
        _links.overlay.FitTo(_step->Owner());
        return;
    }
    // Asked first because turning the filter off writes to the log, and this path can run on every
    // frame.
    if (_links.clickFilter.IsActive()) {
        TurnOffMaskClickFilter();
    }
    OfferTap();
}

void TutorialManager::TurnOnMaskClickFilter() {
    if (IsStepDue()) {
        // The spotlight and the tap hands are never offered together.
        TurnOffAllTap();
        _links.clickFilter.SetActive(true);
    }
}

void TutorialManager::TurnOffMaskClickFilter() {
    log::Info("Turn off UnMask");
    _links.clickFilter.SetActive(false);
}

void TutorialManager::OfferTap() {
    // The first wanted hint wins, so the order of the list is its priority.
    const auto hint = std::ranges::find_if(_links.listTutorialTap, [](const TapHint& each) { return each.isWanted(); });
    if (!isInTutorial || hint == _links.listTutorialTap.end()) {
        TurnOffAllTap();
    } else if (!hint->object->IsActive()) {
        TapEvent(*hint->object);
    }
}

void TutorialManager::TapEvent(Object& tapObject) {
    log::Info("active tap");
    TurnOffAllTap();
    tapObject.SetActive(true);
}

void TutorialManager::TurnOffAllTap() {
    for (const TapHint& hint : _links.listTutorialTap) {
        hint.object->SetActive(false);
    }
}

} // namespace game
