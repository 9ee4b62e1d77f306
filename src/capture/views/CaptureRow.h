#pragma once

#include "toolkit/buttons/ButtonBase.h"

namespace glimmora {

/// Two large labelled buttons of the phone's capture screen, with a separator between them.
class CaptureRow : public Sprite {
public:
    struct Entry {
        std::string_view icon; ///< a symbol's name; without one the entry is a mere label
        std::string_view text; ///< a path in the content document
    };

    CaptureRow(const Entry& left, const Entry& right);

    ButtonBase& left() const { return *left_; }
    ButtonBase& right() const { return *right_; }

    /// Centres it on a screen of that width, about that height. If it is too wide it shrinks, and stays so.
    void place(double screenWidth, double middle);

private:
    std::shared_ptr<ButtonBase> left_;
    std::shared_ptr<ButtonBase> right_;
};

} // namespace glimmora
