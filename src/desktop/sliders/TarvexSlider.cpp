/*
 * Dresses a value slider with a label, a marked bar and an animated thumb, all inside one
 * container that a glitch effect shows and hides. The base class keeps the value; this class
 * overrides its building and drawing steps and redraws the fill on each change. Sizes and colours
 * come from style_, which must be final before setUp() runs.
 */
#include "desktop/sliders/TarvexSlider.h"

#include "capture/common/Pointer.h"
#include "engine/assets/Assets.h"
#include "foundation/events/ContentEvent.h"
#include "runtime/display/InputEvents.h"
#include "toolkit/common/Label.h"
#include "toolkit/pixels/PixelIcons.h"
#include "toolkit/transitions/DisplacementGlitchEffect.h"

namespace glimmora {

namespace {

constexpr int MARKS = 6;
constexpr Rect HANDLE_AREA{-3, -4, 6, 11};
constexpr Point THUMB{-3, -5};
/// How far above and below the thin bar a press still finds it.
constexpr double TRACK_REACH = 4;

} // namespace

TarvexSlider::TarvexSlider(Reflected& target, std::string path, double minimum, double maximum, double start,
                           std::optional<std::string> label, bool colourPalette)
    : VisHSlider(target, std::move(path), minimum, maximum, start, std::move(label)), isColourPicker_(colourPalette)
{
    takePointer(*this, false);
}

void TarvexSlider::setUp()
{
    VisHSlider::setUp();
    // style_ is read here and not in the constructor, where a subclass would not yet have made its
    // changes.
    setSize(style_.trackSize.x, style_.trackSize.y);
}

void TarvexSlider::buildParts()
{
    sliderContainer_ = make<Sprite>();
    sliderLabel_ =
        sliderContainer_->addChild(makeLabel(labelText_, {.size = style_.labelSize, .colour = style_.labelColour}));
    // Shifts the label by the text field's inner gutter, so its letters line up with the left end
    // of the bar.
    sliderLabel_->setX(-TextField::GUTTER);

    barContainer_ = sliderContainer_->add<Sprite>();
    barContainer_->setY(style_.barY);
    trackPercent_ = barContainer_->addChild(track_)->add<Shape>();
    for (int mark = 0; mark < MARKS; ++mark)
        marks_.push_back(addDecoration(style_.mark));
    if (isColourPicker_)
        colourPallete_ = addDecoration(style_.palette);
    // Added after the marks and the palette, so the handle lies on top of them.
    barContainer_->addChild(handle_);
    buildThumb();

    displacementAnim_ = add<DisplacementGlitchEffect>(sliderContainer_);
    relay(*displacementAnim_, ContentEvent::ANIMATED_IN, ContentEvent::ANIMATED_OUT);
}

std::shared_ptr<Sprite> TarvexSlider::addDecoration(std::string_view symbol)
{
    auto picture = barContainer_->addChild(Assets::get(symbol).create());
    // Decorations lie over the track and would otherwise catch presses meant for it.
    takePointer(*picture, false);
    return picture;
}

void TarvexSlider::buildThumb()
{
    trackThumbAnim_ = handle_->add<TrackThumbAnimation>();
    trackThumbAnim_->setPosition(THUMB.x, THUMB.y);
    trackThumbAnim_->animateIn();
    // The handle alone is the pointer's target, so moving across the thumb inside it causes no
    // extra roll events.
    handle_->mouseChildren = false;
    handle_->on(MouseEvent::ROLL_OVER, trackThumbAnim_.get(), &PixelIcon::onOver);
    handle_->on(MouseEvent::ROLL_OUT, trackThumbAnim_.get(), &PixelIcon::onOut);
}

void TarvexSlider::drawTrack()
{
    const Rect track = trackRect();
    track_->graphics()
        .clear()
        .hitRect(track.grown(0, TRACK_REACH))
        .fillRect(track, style_.trackColour, style_.trackAlpha);
    trackPercent_->graphics().clear().fillRect(track, style_.fillColour);
    // The fill is drawn at full length and then scaled, so onChange() need only set the scale:
    // halfway along the range it is 0.5.
    trackPercent_->setScaleX(fraction());
    if (colourPallete_)
        colourPallete_->setWidth(track.width);

    double x = 0;
    for (const auto& mark : marks_) {
        // With a track of 165.75, the steps of 33.15 are floored to 0, 33, 66, 99, 132 and 165.
        // The limit keeps the last mark inside the bar: one 2 wide moves back to 166 - 2 = 164.
        mark->setPosition(std::min(x, std::ceil(track.width) - mark->width()), style_.markY);
        x = std::floor(x + track.width / (MARKS - 1));
    }
}

void TarvexSlider::drawHandle()
{
    handle_->graphics().clear().hitRect(HANDLE_AREA);
}

void TarvexSlider::setValue(double wanted)
{
    // An unchanged value ends here, so a listener that sets the same value again cannot start a
    // loop.
    if (wanted == value())
        return;
    VisHSlider::setValue(wanted);
    // Sent after the value is stored, so listeners read the new one.
    emit(Event::CHANGE);
}

void TarvexSlider::onChange()
{
    VisHSlider::onChange();
    trackPercent_->setScaleX(fraction());
}

double TarvexSlider::height() const
{
    return handle_->height() + sliderLabel_->height();
}

void TarvexSlider::updateHighlightColour(Rgb colour)
{
    // Null until the thumb is built, or when an override of buildThumb() makes none.
    if (trackThumbAnim_)
        trackThumbAnim_->updateColour(colour);
}

void TarvexSlider::animateIn(double delay)
{
    // Input is on from the call itself, before the delay and the transition are over; animateOut()
    // takes it away just as early.
    takePointer(*this, true);
    displacementAnim_->animateIn(delay);
}

void TarvexSlider::animateOut(double delay)
{
    takePointer(*this, false);
    displacementAnim_->animateOut(delay);
}

} // namespace glimmora
