#pragma once

#include "foundation/view/ContentBase.h"

namespace glimmora {

class ISongCTA;
class SupplierButton;

/// Offers the sources of music, and is the base of any other such chooser. It starts hidden.
class PlayerSelectorAndroid : public ContentBase {
public:
    static constexpr Event::Type SOUNDCLOUD_SELECTED{"SOUNDCLOUD_SELECTED"},
        MY_MUSIC_SELECTED_ANDROID{"MY_MUSIC_SELECTED_ANDROID"};
    /// The song button has been tapped.
    static constexpr Event::Type SONG_CTA_ANDROID_NATIVE_PLAYLIST{"SONG_CTA_ANDROID_NATIVE_PLAYLIST"};
    /// What a chooser with a media picker of its own sends in place of the last two.
    static constexpr Event::Type MY_MUSIC_SELECTED_IOS{"MY_MUSIC_SELECTED_IOS"},
        SONG_CTA_IOS_ITUNES{"SONG_CTA_IOS_ITUNES"};

    PlayerSelectorAndroid();

    /// Builds the two buttons.
    void init(const ContentOptions& options = {}) override;
    void resize(int width, int height) override;
    /// The buttons answer taps from the start of the one fade to the start of the other.
    void animateIn(double duration = DURATION, double delay = 0) override;
    void animateOut(double duration = DURATION, double delay = 0) override;
    virtual void removeListeners();

    /// Watches the song button from now on, whether the chooser is shown or not.
    virtual void setSongCTA(ISongCTA& songButton);

    /// For a chooser with a media picker of its own: opens it, and stops following what it plays.
    virtual void showMediaPicker() {}
    virtual void stopOnUpdate() {}

protected:
    void setUp() override { init(); }
    virtual void addListeners();
    virtual void onMediaPickerButtonClicked() { emit(MY_MUSIC_SELECTED_ANDROID); }
    virtual void onSoundcloudButtonClicked() { emit(SOUNDCLOUD_SELECTED); }

    std::string mymusic;
    std::shared_ptr<Sprite> btnContainer;
    std::shared_ptr<SupplierButton> mediaPickerButton;
    std::shared_ptr<SupplierButton> soundcloudButton;

private:
    std::shared_ptr<Sprite> background_;
    std::shared_ptr<DisplayObject> musicNote_;
    std::shared_ptr<DisplayObject> title_;
};

} // namespace glimmora
