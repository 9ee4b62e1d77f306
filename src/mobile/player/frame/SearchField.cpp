/*
 * Keeps the text and its colour in one drawn field and, in a host page, lays the device's own
 * input over it. There a placement step runs in every frame and decides which of the two is seen,
 * while typing flows from the input into the field and then out as Event::CHANGE. Without a page
 * the drawn field is edited directly and its own events are relayed.
 */
#include "mobile/player/frame/SearchField.h"

#include "foundation/text/Strings.h"
#include "platform/HostPage.h"
#include "runtime/core/FrameClock.h"
#include "runtime/core/Run.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "toolkit/common/Label.h"

namespace glimmora {
namespace {

constexpr int FONT_SIZE = 70;
constexpr double START_WIDTH = 400;
constexpr int BEFORE_THE_FIELD = 1; // a listener's priority

// Climbs to the topmost ancestor. One hidden link is enough to fail, and the top must be on a
// stage, so placeNativeInput can use stage() without a check.
bool isInSight(const DisplayObject& object)
{
    return object.visible() && (object.parent() ? isInSight(*object.parent()) : object.stage() != nullptr);
}

} // namespace

SearchField::SearchField(const std::string& purpose)
    : drawn_(addChild(makeLabel(purpose, {.size = FONT_SIZE, .colour = WHITE, .weight = Weight::Book})))
{
    const double lineHeight = drawn_->height();
    drawn_->setAutoSize(AutoSize::None);
    drawn_->setHeight(lineHeight);
    drawn_->setPosition(-TextField::GUTTER, (HEIGHT - lineHeight) / 2);
    SearchField::setWidth(START_WIDTH);

    if (HostPage* page = platform().hostPage()) {
        native_ = page->addTextInput(
            {.name = purpose, .allCapitals = true, .returnKeyLabel = "search"},
            {.onChange = Callback<std::string>(this, &SearchField::onTyped),
             .onFocus = Callback<bool>(this, [this](bool in) { emit(in ? Event::FOCUS_IN : Event::FOCUS_OUT); }),
             .onKeyUp = Callback<unsigned>(this, &SearchField::onKeyUp)});
        everyFrame(this, &SearchField::placeNativeInput);
    } else {
        drawn_->editable = drawn_->selectable = drawn_->mouseEnabled = true;
        const auto capitalise = [](TextEvent& typed) { typed.text = upperCase(typed.text); };
        drawn_->on(TextEvent::TEXT_INPUT, this, capitalise, BEFORE_THE_FIELD);
        drawn_->on(KeyboardEvent::KEY_UP, this, [this](const KeyboardEvent& key) { onKeyUp(key.keyCode); });
        relay(*drawn_, Event::CHANGE, Event::FOCUS_IN, Event::FOCUS_OUT);
    }
}

void SearchField::setText(const std::string& text, Rgb colour)
{
    drawn_->setText(text);
    drawn_->setTextColor(colour);
    if (native_)
        native_->setText(text);
}

void SearchField::setWidth(double width)
{
    width_ = width;
    // The field starts one gutter to the left of x = 0, so a gutter on both sides leaves exactly
    // `width` for the text.
    drawn_->setWidth(width + 2 * TextField::GUTTER);
}

void SearchField::setFrozen(bool frozen)
{
    frozen_ = frozen;
    if (native_)
        return placeNativeInput();

    drawn_->mouseEnabled = !frozen;
    if (frozen && stage() && stage()->focus() == drawn_)
        stage()->setFocus(nullptr);
}

void SearchField::onTyped(const std::string& text)
{
    // The copy has to be current before the event goes out, since text() reads it and not the
    // device's input.
    drawn_->setText(upperCase(text));
    emit(Event::CHANGE);
}

void SearchField::onKeyUp(unsigned keyCode)
{
    if (keyCode == Key::ENTER)
        emit(SUBMIT);
}

void SearchField::placeNativeInput()
{
    NativeTextInput::Look look;
    if (!frozen_ && isInSight(*this)) {
        const double density = stage()->density();
        // At density 2, an unscaled field 400 wide gives a box of 800 by 160 and a font size of
        // 140.
        const Rect box = globalMatrix().scaled(density).bounds({0, 0, width_, HEIGHT});
        look = {true, box.x, box.y, box.width, box.height, FONT_SIZE * density, drawn_->textColor()};
    }
    drawn_->setVisible(!look.visible);
    // The input is touched only when its look differs from the last one sent.
    if (std::exchange(look_, look) != look)
        native_->setLook(look);
}

} // namespace glimmora
