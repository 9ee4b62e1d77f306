#pragma once

#include "toolkit/touch/NavigationBtn.h"

namespace glimmora {

/// A lifestyle in the side menu: a word in its colour and, with no blank between them, a word in white.
class MenuTextButton : public NavigationBtn {
public:
    MenuTextButton(std::string_view firstWord, Rgb colour, std::string_view secondWord);

private:
    /// Returns where the word's text ends.
    double addWord(std::string_view word, Rgb colour, double x);
};

} // namespace glimmora
