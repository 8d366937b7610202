/*
 * Builds what lies over the game during start-up and ties it to the signals of `startup`.
 * Downloading shows the loading plate, success hides the plate and lifts the shield, and failure
 * swaps the plate for a dialog with the reason. The shield stays up after a failure, so the game
 * beneath remains out of reach.
 */
#include "scene/FailureScreen.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/startup/SQLiteDataBase.h"
#include "scene/Layers.h"

#include <cmath>

namespace scene {

void BuildFailureScreen(const Layers& layers, SQLiteDataBase& startup) {
    // Start-up can wait long on a download, and a claim or purchase made meanwhile would act on saves not yet loaded.
    Object& shield = layers.failure.AddChild("Shield", kit::Fill());
    shield.blocksPointer = true;
    startup.onSucceeded.Add(kWholeScene, [&shield] { shield.SetActive(false); });

    // Without it a slow download would look like a game that hangs.
    Object& loading = kit::Screen(layers.failure, "Loading", kit::Centre(0, -420, 640, 110));
    // Stays hidden when start-up never reports a download.
    loading.SetActive(false);
    Object& plate = kit::Picture(loading, kit::Fill(), "ui/tip").Owner();
    kit::Text(plate, "Message", kit::Fill(32, 8, 32, 8), theme::Pale(40), "Loading the game tables\u2026");
    // Opacity runs from 1 at share 0 down to 0.6 at 0.5 and back to 1 at share 1, so the loop
    // repeats without a jump.
    kit::Loop(plate, 1.2F,
              [&plate](float share) { plate.opacity = 0.8F + 0.2F * std::cos(share * 360 * kRadiansPerDegree); });
    startup.onDownloading.Add(kWholeScene, [&loading] { loading.SetActive(true); });
    startup.onSucceeded.Add(kWholeScene, [&loading] { loading.SetActive(false); });

    const kit::Popup popup = kit::Dialog(layers.failure, "Failure", {940, 980}, "The game can't start");
    kit::Picture(popup.panel, kit::Top(0, 190, 170, 170), "icons/skull");
    Object& well = kit::Picture(popup.panel, kit::Fill(64, 300, 64, 210), "ui/inset").Owner();
    Label& message = kit::Text(well, "Message", kit::Fill(28), theme::Dark(38).Wrapped().In(theme::Ink));
    kit::Text(popup.panel, "Advice", kit::Bottom(0, -136, 760, 110), theme::Dark(32).Wrapped(),
              "None of your saved progress has been lost. Put this right, then start the game again.");

    // `root` is bound to the object itself, because `popup` is a local that ends with this
    // function.
    startup.onFailed.Add(kWholeScene, [&root = popup.root, &message, &loading](const std::string& reason) {
        loading.SetActive(false);
        message.SetText(reason);
        root.SetActive(true);
    });
}

} // namespace scene
