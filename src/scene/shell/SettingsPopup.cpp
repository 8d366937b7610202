/*
 * Builds the settings dialog and the avatar picker, and wires both to the objects that run them.
 * The widgets come first, then one `SettingManager` receives references to them, and only then are
 * the buttons and the name field bound to its methods. The picker is a second dialog with its own
 * `AvatarPopup`, made while the manager's links are being filled in. The cog does not open the
 * dialog itself but goes through the navigation manager.
 */
#include "scene/shell/SettingsPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TextField.h"
#include "game/shell/AvatarPopup.h"
#include "game/shell/DownUIPopupManager.h"
#include "game/shell/ItemAvt.h"
#include "game/shell/SettingManager.h"

namespace scene {
namespace {

using namespace kit;

constexpr int kAvatars = 8;
// Positions count from 0, so 0 to 4 are free and 5 to 7 are locked.
constexpr int kFreeAvatars = 5;
constexpr float kRowWidth = 764;

// What the caller needs from a finished row: the button to bind and the tick to hand to the
// manager.
struct Switch {
    Button& button;
    Object& tick;
};

/// The whole row takes the press.
Switch BuildSwitch(Object& panel, std::string name, float y, const Sprite& icon, std::string caption) {
    Button& button = Control(panel, std::move(name), Top(0, y, kRowWidth, 128));
    Object& row = button.Owner();
    Picture(row, Fill(), "ui/inset");
    Picture(row, Left(76, 0, 96, 96), icon);
    Text(row, "Caption", Fill(150, 0, 140, 0), theme::Dark(44).Left(), std::move(caption));
    Object& box = Picture(row, Right(-72, 0, 84, 84), "ui/well-box").Owner();
    // The tick is 12 larger than its box of 84, so it reaches over the edge on purpose of its size
    // and not by a wrong anchor.
    Object& tick = Picture(box, Centre(6, -6, 96, 96), "icons/tick").Owner();
    tick.name = "Tick";
    SpringUp(tick, 0.4F);
    return {button, tick};
}

// The frame, the lock and the popup are handed to `ItemAvt` as references, and a press goes to
// that component, which makes the popup a precondition for building any tile.
void BuildAvatarTile(Object& grid, AvatarPopup& popup, int position) {
    Button& button = Control(grid, "Tile#", {});
    Object& tile = button.Owner();
    Picture(tile, Fill(), "ui/inset");

    Object& chosen = tile.AddChild("Chosen", Fill());
    // Two rounded plates make the outline: the dark one reaches 4 beyond the tile and the gold one
    // starts 2 inside it, which leaves a dark rim of 6.
    Picture(chosen, Fill(-4), "ui/round", theme::Ink);
    Picture(chosen, Fill(2), "ui/round", theme::Gold);

    // Picture names count from 1 while positions count from 0: position 4, the last free one,
    // shows `avatar-5`, and position 5, the first locked one, shows `avatar-6` tinted.
    const bool isLock = position >= kFreeAvatars;
    Picture(tile, Centre(0, 0, 176, 176), "portraits/avatar-" + std::to_string(position + 1),
            isLock ? Color::Hex(0x8A7A70) : Color());
    // Hangs from the frame and not from the tile, so it comes and goes with the frame.
    Picture(chosen, Bottom(0, -6, 68, 68), "icons/tick");
    // Free tiles get a lock picture too, since `ItemAvt` takes one for every tile next to
    // `isLock`.
    Object& lock = Picture(tile, BottomRight(-44, -48, 80, 80), "icons/lock").Owner();
    lock.name = "Lock";

    auto& item = tile.Add<ItemAvt>({.chooseFrame = chosen, .lockFrame = lock, .avtPopup = popup, .isLock = isLock});
    button.onClick.Add(kWholeScene, [&item] { item.onChooseAvt(); });
}

Object& BuildAvatarPicker(const Layers& layers) {
    const Popup dialog = Dialog(layers.upperPopups, "Avatars", {980, 690}, "Avatars");
    Object& grid = dialog.panel.AddChild("Tiles", Fill(48, 116, 48, 56));
    // Four cells of 200 with three gaps of 18 take 854 of the 884 inside the margins. Eight
    // avatars make two rows, 496 high, where 518 are free, so a ninth avatar would need a taller
    // dialog or smaller cells.
    grid.Add<GridLayout>({.columns = 4, .cell = {200, 236}, .spacing = {18, 24}});
    // Has to exist before the loop, because each tile keeps a reference to it.
    auto& popup = dialog.root.Add<AvatarPopup>({.avtContainer = grid});
    for (int position = 0; position < kAvatars; ++position) {
        BuildAvatarTile(grid, popup, position);
    }
    CloseButton(dialog.panel).onClick.Add(kWholeScene, [&popup] { popup.onBtnCloseAvtPopup(); });
    return dialog.root;
}

Button& BuildPortrait(Object& card) {
    Button& button = Control(card, "Avatar", Left(124, 0, 200, 200));
    Picture(button.Owner(), Fill(), "portraits/avatar-1");
    Object& badge = Picture(button.Owner(), BottomRight(-30, -30, 72, 72), "ui/button-round").Owner();
    Picture(badge, Fill(14, 11, 14, 17), "icons/pencil");
    return button;
}

} // namespace

void BuildSettingsPopup(const Layers& layers, const TopBar& topBar, DownUIPopupManager& navigation,
                        std::string feedbackUrl) {
    const Popup dialog = SlidingDialog(layers.popups, "Settings", {880, 1060}, "Settings");
    Object& panel = dialog.panel;

    Object& card = Picture(panel, Top(0, 226, kRowWidth, 240), "ui/inset").Owner();
    Button& avatar = BuildPortrait(card);
    Text(card, "Heading", Left(440, -64, 360, 44), theme::Dark(34).Left(), "Your name");
    Object& well = Picture(card, Left(440, 16, 380, 96), "ui/well-box").Owner();
    Label& name = Text(well, "Name", Fill(20, 0, 20, 0), theme::Pale(40).Left().Cut());
    TextField& field = Field(well, "NameField", Fill(), 40);
    // Label and field fill the same well, so the field starts switched off and leaves the place to
    // the label.
    field.Owner().SetActive(false);
    Button& editName = IconButton(card, "EditName", Right(-72, 16, 96, 100), "icons/pencil", Tone::Gold);

    // The rows are 144 apart and 128 high, which leaves gaps of 16. A further row would run into
    // the divider at 826.
    const Switch sound = BuildSwitch(panel, "Sound", 434, "icons/sound", "Sound effects");
    const Switch music = BuildSwitch(panel, "Music", 578, "icons/music", "Music");
    const Switch vibrate = BuildSwitch(panel, "Vibrate", 722, "icons/vibrate", "Vibration");

    Picture(panel, Top(0, 826, 400, 32), "ui/divider");
    Button& feedback = BlankButton(panel, "Feedback", Bottom(0, -134, 440, 120));
    Picture(Face(feedback), Left(84, 0, 80, 80), "icons/mail");
    Text(Face(feedback), "Caption", Fill(128, 0, 36, 0), theme::White(44), "Feedback");

    auto& manager = dialog.root.Add<SettingManager>({.panel = dialog.root,
                                                     .avtPopup = BuildAvatarPicker(layers),
                                                     .displayText = name,
                                                     .onEditText = field,
                                                     .nameUserMainScreenText = topBar.name,
                                                     .tickSoundCheck = sound.tick,
                                                     .tickMusicCheck = music.tick,
                                                     .tickVibrateCheck = vibrate.tick,
                                                     .feedbackUrl = std::move(feedbackUrl)});
    // Asked once, while the popup is built; nothing here asks again later.
    feedback.SetInteractable(manager.HasFeedbackForm());
    feedback.onClick.Add(kWholeScene, [&manager] { manager.onBtnFeedback(); });
    sound.button.onClick.Add(kWholeScene, [&manager] { manager.onBtnSound(); });
    music.button.onClick.Add(kWholeScene, [&manager] { manager.onBtnMusic(); });
    vibrate.button.onClick.Add(kWholeScene, [&manager] { manager.onBtnVibrate(); });
    avatar.onClick.Add(kWholeScene, [&manager] { manager.onBtnOpenAvtPopup(); });
    editName.onClick.Add(kWholeScene, [&manager] { manager.onBtnEditName(); });
    // The text that comes with the signal is ignored, as the manager already holds the field as
    // `onEditText`.
    field.onEndEdit.Add(kWholeScene, [&manager](const std::string&) { manager.SaveEditedName(); });
    field.onDeselect.Add(kWholeScene, [&manager] { manager.onDeselectInputField(); });
    CloseButton(panel).onClick.Add(kWholeScene, [&manager] { manager.onBtnCloseSettingPopup(); });

    Button& cog = Control(topBar.bar, "Settings", TopRight(-58, 76, 88, 88));
    Picture(cog.Owner(), Fill(), "icons/cog");
    // The navigation manager must know the dialog before the cog can ask it to open one.
    navigation.SetSettingPopup(dialog.root);
    cog.onClick.Add(kWholeScene, [&navigation] { navigation.OnOpenSettingPopup(); });
}

} // namespace scene
