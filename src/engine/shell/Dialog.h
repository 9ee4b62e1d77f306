#pragma once

#include "runtime/controls/TextInput.h"

namespace glimmora {

/// Asks for one line of text in the middle of the stage. Enter sends Event::COMPLETE and Escape Event::CANCEL; either
/// way it then removes itself.
class Dialog : public Sprite {
public:
    static constexpr const char* DEFAULT_TEXT = "lol";

    explicit Dialog(std::string_view text = DEFAULT_TEXT);

    std::string value() const { return input_->text(); }

private:
    void opened();
    void releaseKeys();
    void complete() { close(Event::COMPLETE); }
    void cancel() { close(Event::CANCEL); }
    void close(Event::Type outcome);

    std::shared_ptr<TextInput> input_;
};

} // namespace glimmora
