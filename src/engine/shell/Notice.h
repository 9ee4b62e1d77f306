#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace glimmora {

/// Tells the user that something has gone wrong. It needs no bundle and no content document.
class Notice : public Sprite {
public:
    enum class Kind {
        Fatal,   ///< covers the whole stage, and stays
        Passing, ///< a card over whatever is there, which removes itself
    };

    Notice(Kind kind, std::string_view heading, std::string_view detail);

private:
    std::shared_ptr<TextField> addText(std::string_view text, std::string_view font, double size, Rgb colour);
    void appear();
    void layOut();

    Kind kind_;
    double textSize_;
    std::shared_ptr<TextField> heading_;
    std::shared_ptr<TextField> detail_;
};

} // namespace glimmora
