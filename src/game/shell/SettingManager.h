#pragma once

#include "game/core/Core.h"
#include "game/core/VibrationSwitch.h"

namespace engine {
class TextField;
}

namespace game {

/// The settings panel: three switches, the player's name and the ways to the avatar picker and the feedback form.
/// Only the name is saved.
class SettingManager : public Component, public VibrationSwitch {
public:
    struct Links {
        Object& panel;
        Object& avtPopup;
        Label& displayText;
        TextField& onEditText;
        Label& nameUserMainScreenText;
        Object& tickSoundCheck;
        Object& tickMusicCheck;
        Object& tickVibrateCheck;
        std::string feedbackUrl;
    };
    explicit SettingManager(Links links) : _links(std::move(links)) {}

    static SettingManager& Instance() { return static_cast<SettingManager&>(VibrationSwitch::Instance()); }

    void InitSetting();
    void SaveEditedName();
    bool HasFeedbackForm() const;

    // NOLINTBEGIN(readability-identifier-naming)
    void onBtnSound();
    void onBtnMusic();
    void onBtnVibrate();
    void onBtnEditName();
    void onDeselectInputField();
    void onBtnOpenAvtPopup();
    void onBtnCloseSettingPopup();
    void onBtnFeedback();
    // NOLINTEND(readability-identifier-naming)

private:
    void ShowName(const std::string& name);
    void ShowEditor(bool isEditing);

    Links _links;
};

} // namespace game
