/*
 * Binds Escape and Enter when the dialog reaches the stage, and both lead to close(). The outcome
 * is emitted before the removal, so a listener can still read value(), and leaving the stage
 * releases the keys.
 */
#include "engine/shell/Dialog.h"

#include "engine/shell/KeepCentred.h"
#include "foundation/input/StageKeyBoard.h"

namespace glimmora {

namespace {

constexpr double WIDTH = 200, HEIGHT = 20;

} // namespace

Dialog::Dialog(std::string_view text) : input_(add<TextInput>(text, WIDTH, HEIGHT))
{
    input_->setPosition(-WIDTH / 2, -HEIGHT / 2);
    on(Event::ADDED_TO_STAGE, this, &Dialog::opened);
    on(Event::REMOVED_FROM_STAGE, this, &Dialog::releaseKeys);
}

void Dialog::opened()
{
    StageKeyBoard::bind(*stage());
    StageKeyBoard::bindKey(Key::ESCAPE, {this, &Dialog::cancel});
    StageKeyBoard::bindKey(Key::ENTER, {this, &Dialog::complete});
    input_->focus();
    keepCentred(*this, *stage());
}

void Dialog::releaseKeys()
{
    StageKeyBoard::releaseKey(this, &Dialog::cancel, Key::ESCAPE);
    StageKeyBoard::releaseKey(this, &Dialog::complete, Key::ENTER);
}

void Dialog::close(Event::Type outcome)
{
    emit(outcome);
    // Ends the resize listener that keepCentred added for this object.
    Stage::singleton->off(this);
    Stage::singleton->setFocus(nullptr);
    removeFromParent();
}

} // namespace glimmora
