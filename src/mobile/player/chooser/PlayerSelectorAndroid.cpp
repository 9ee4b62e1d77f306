/*
 * Shows two round buttons under a note and a title, and turns a tap on either into an event that
 * names the source, leaving the rest to the listener. The constructor builds the frame and init()
 * the buttons, so init() has to run before animateIn(), animateOut() or removeListeners(), which
 * use them.
 */
#include "mobile/player/chooser/PlayerSelectorAndroid.h"

#include "engine/assets/Assets.h"
#include "foundation/content/Content.h"
#include "mobile/common/ISongCTA.h"
#include "mobile/common/PhoneLayout.h"
#include "mobile/player/chooser/SupplierButton.h"
#include "mobile/player/common/PlayerLook.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/Tween.h"
#include "toolkit/touch/IconButtonMusicNoteMobile.h"

namespace glimmora {
namespace {

constexpr Rgb SERVICE_ORANGE = 0xFF6A13;
constexpr int TITLE_SIZE = 26;
constexpr double TITLE_LEADING = -4;

// Heights on a screen DESIGN_HEIGHT tall, which resize() scales; the distances below keep their
// size.
constexpr double NOTE_TOP = 208, ROW_TOP = 428;
constexpr double TITLE_BELOW_NOTE = 84;
constexpr double BUTTON_GAP = 72;

std::shared_ptr<TextField> makeTitle()
{
    auto title = makePlayerLabel("", TITLE_SIZE);
    // Read, changed and written back, so that the rest of the label's format is kept.
    TextFormat format = title->defaultTextFormat();
    format.align = TextAlign::Center;
    format.leading = TITLE_LEADING;
    title->setDefaultTextFormat(format);
    title->setHtmlText(Content::text("mobile/musicplayer/selector/chooseaplayer"));
    return title;
}

} // namespace

PlayerSelectorAndroid::PlayerSelectorAndroid()
    : mymusic(Content::text("mobile/musicplayer/selector/mymusic")),
      background_(addChild(Assets::get("_PlayerSelectorBg").create()))
{
    const auto note = add<IconButtonMusicNoteMobile>();
    note->animateIn();
    musicNote_ = note;
    title_ = addChild(makeTitle());
    btnContainer = add<Sprite>();
    setAutoAlpha(0);
}

void PlayerSelectorAndroid::init(const ContentOptions&)
{
    mediaPickerButton = btnContainer->add<SupplierButton>(PLAYER_BLUE, mymusic, "_SongSelectorMyMusicIcon");
    soundcloudButton = btnContainer->add<SupplierButton>(SERVICE_ORANGE, "SOUNDCLOUD", "_SongSelectorSoundCloudIcon");
    // The second ring begins at 2 * 108 + 72 = 288, which leaves 72 between the two.
    soundcloudButton->setX(2 * SupplierButton::CIRCLE_RADIUS + BUTTON_GAP);
}

void PlayerSelectorAndroid::resize(int width, int height)
{
    background_->setWidth(width);
    background_->setHeight(height);

    // Centres what is drawn, not the origin: with bounds from 0 to 504 on a width of 720, a part
    // goes to 360 - 252 = 108.
    const auto place = [width](DisplayObject& part, double top) {
        part.setPosition(roundHalfUp(width / 2.0 - part.localBounds().centre().x), top);
    };
    place(*btnContainer, ROW_TOP * height / DESIGN_HEIGHT);
    place(*musicNote_, roundHalfUp(NOTE_TOP * height / DESIGN_HEIGHT));
    // Comes after the note, whose new y it reads.
    place(*title_, musicNote_->y() + TITLE_BELOW_NOTE);
}

void PlayerSelectorAndroid::animateIn(double duration, double delay)
{
    addListeners();
    // Replaces a fade-out that is still running, so that the two do not pull at the alpha
    // together.
    tween(*this, duration).fadeTo(1).delay(delay).overwrite(Overwrite::All);
}

void PlayerSelectorAndroid::animateOut(double duration, double delay)
{
    removeListeners();
    tween(*this, duration).fadeTo(0).delay(delay).overwrite(Overwrite::All);
}

void PlayerSelectorAndroid::addListeners()
{
    mediaPickerButton->on(MouseEvent::CLICK, this, &PlayerSelectorAndroid::onMediaPickerButtonClicked);
    soundcloudButton->on(MouseEvent::CLICK, this, &PlayerSelectorAndroid::onSoundcloudButtonClicked);
}

void PlayerSelectorAndroid::removeListeners()
{
    // Listeners go by their owner, so the button's own one, which makes it glow, stays.
    mediaPickerButton->off(this);
    soundcloudButton->off(this);
}

void PlayerSelectorAndroid::setSongCTA(ISongCTA& songButton)
{
    songButton.display().on(MouseEvent::CLICK, this, [this] { emit(SONG_CTA_ANDROID_NATIVE_PLAYLIST); });
}

} // namespace glimmora
