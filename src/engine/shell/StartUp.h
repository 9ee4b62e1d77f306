#pragma once

#include "engine/assets/GenericPreloader.h"
#include "engine/shell/SharedFace.h"
#include "foundation/records/SettingsData.h"

namespace glimmora {

/// Fetches what the program needs before it can run, and minds the screen meanwhile. Each load goes on to its next
/// step only if it succeeds; a failure, of the load or of that step, ends the start-up with a message on the screen.
class StartUp : public Owner {
public:
    using Step = std::function<void()>;

    /// The spinner and the message become children of `shell`, which is on the stage and owns this object.
    explicit StartUp(Sprite& shell) : shell_(shell) {}

    void showSpinner();
    void dismissSpinner();

    void loadBundles(Step next);
    /// Goes on without the picture if that cannot be had.
    void loadSharedFace(const std::string& key, Step next);
    void loadContent(Step next);
    /// Succeeds only for a document with a preset for every lifestyle, and with the layer for the user's face.
    void loadSettings(Step next);

    const std::shared_ptr<const Picture>& sharedFace() const { return sharedFace_.deeplinkImage; }
    const std::shared_ptr<SettingsData>& settings() const { return settings_; }
    /// The layer that places the user's face, once the settings have loaded.
    std::shared_ptr<LayerData> customFaceLayer() const;

    /// Runs a step, and ends the start-up if that throws.
    void attempt(const Step& step);

private:
    Callback<> continueWith(Step next);
    void checkSettings() const;
    void fail(const std::string& message);

    Sprite& shell_;
    std::shared_ptr<GenericPreloader> spinner_;
    std::shared_ptr<Owner> bundleLoader_;
    SharedFace sharedFace_;
    std::shared_ptr<SettingsData> settings_;
};

} // namespace glimmora
