/*
 * Answers the buttons of the settings panel. The sound and music switches keep no flag here: they
 * read the audio manager's state, invert it and set the tick to match. A name goes through
 * ShowName to both of its labels, and editing swaps the panel's label for a text field until the
 * name is saved or the field loses focus.
 */
#include "game/shell/SettingManager.h"

#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "game/data/saves/SaveStore.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/Slide.h"

namespace game {
namespace {

constexpr const char* kMusic = "BackgroundMusic";

} // namespace

void SettingManager::InitSetting() {
    const auto makeDefault = [] { return PersonalInformation{"User Name"}; };
    ShowName(SaveStore::Instance().LoadOrCreate(TypeJsonData::PersonalInformation, makeDefault).Name);
}

void SettingManager::onBtnSound() {
    PlayClick();
    AudioManager& audio = AudioManager::Instance();
    // One effect speaks for all of them. The loop then gives every effect the same state, so mixed
    // ones fall into line at the first press.
    const bool turnsOn = audio.isMute("ClickButton");
    for (const char* effect : kSoundEffects) {
        if (turnsOn) {
            audio.UnMute(effect);
        } else {
            audio.Mute(effect);
        }
    }
    _links.tickSoundCheck.SetActive(turnsOn);
}

void SettingManager::onBtnMusic() {
    PlayClick();
    AudioManager& audio = AudioManager::Instance();
    const bool turnsOn = !audio.isPlaying(kMusic);
    // Turning on undoes both halves of turning off, since a track that plays but stays muted would
    // be silent.
    if (turnsOn) {
        audio.Play(kMusic);
        audio.UnMute(kMusic);
    } else {
        audio.Mute(kMusic);
        audio.Stop(kMusic);
    }
    _links.tickMusicCheck.SetActive(turnsOn);
}

void SettingManager::onBtnVibrate() {
    // Flipped ahead of the click, so PlayClick already runs under the new setting.
    isVibrateOn = !isVibrateOn;
    PlayClick();
    _links.tickVibrateCheck.SetActive(isVibrateOn);
}

void SettingManager::onBtnEditName() {
    PlayClick();
    ShowEditor(true);
    // The field starts empty, so saving without typing keeps the old name.
    _links.onEditText.SetText({});
    _links.onEditText.Focus();
}

void SettingManager::SaveEditedName() {
    const PersonalInformation entered{_links.onEditText.Text()};
    ShowEditor(false);
    // An empty entry is dropped, and the old name stays on both labels and in the save.
    if (!entered.Name.empty()) {
        ShowName(entered.Name);
        SaveStore::Instance().SaveDataJsonFileByType(entered, TypeJsonData::PersonalInformation);
    }
}

// Drops the edit without saving. The typed text stays in the hidden field until the next edit
// clears it.
void SettingManager::onDeselectInputField() {
    ShowEditor(false);
}

void SettingManager::onBtnOpenAvtPopup() {
    PlayClick();
    _links.avtPopup.SetActive(true);
}

void SettingManager::onBtnCloseSettingPopup() {
    PlayClick();
    SlideOut(_links.panel);
}

bool SettingManager::HasFeedbackForm() const {
    return Browser::IsWebAddress(_links.feedbackUrl);
}

void SettingManager::onBtnFeedback() {
    GetDevice().browser.Open(_links.feedbackUrl);
}

void SettingManager::ShowName(const std::string& name) {
    _links.displayText.SetText(name);
    _links.nameUserMainScreenText.SetText(name);
}

// Field and label take turns, so exactly one of them is switched on.
void SettingManager::ShowEditor(bool isEditing) {
    _links.onEditText.Owner().SetActive(isEditing);
    _links.displayText.Owner().SetActive(!isEditing);
}

} // namespace game
