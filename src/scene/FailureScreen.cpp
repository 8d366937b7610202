#include "scene/FailureScreen.h"

#include "game/startup/SQLiteDataBase.h"
#include "scene/Layers.h"

namespace scene {

void BuildFailureScreen(const Layers& layers, SQLiteDataBase& startup) {
    // Start-up can wait long on a download, and a claim or purchase made meanwhile would act on saves not yet loaded.
    Object& shield = layers.failure.AddChild("Shield", kit::Fill());
    shield.blocksPointer = true;
    startup.onSucceeded.Add([&shield] { shield.SetActive(false); });

    const kit::Popup popup = kit::Dialog(layers.failure, "Failure", {940, 980}, "The game can't start");
    kit::Picture(popup.panel, kit::Top(0, 190, 170, 170), "icons/skull");
    Object& well = kit::Picture(popup.panel, kit::Fill(64, 300, 64, 210), "ui/inset").Owner();
    Label& message = kit::Text(well, "Message", kit::Fill(28), theme::Dark(38).Wrapped().In(theme::Ink));
    kit::Text(popup.panel, "Advice", kit::Bottom(0, -136, 760, 110), theme::Dark(32).Wrapped(),
              "None of your saved progress has been lost. Put this right, then start the game again.");

    startup.onFailed.Add([&root = popup.root, &message](const std::string& reason) {
        message.SetText(reason);
        root.SetActive(true);
    });
}

} // namespace scene
