#pragma once

#include "foundation/view/ContentBase.h"

namespace glimmora {

class SearchBtn;
class SearchField;

/// The track list's title and, under it, the search. It sends a MusicPlayerSearchEvent for every change of the text.
class MusicPlayerHeader : public ContentBase {
public:
    MusicPlayerHeader();

    /// Both change the height at once, and the background at the next resize.
    void addSearch();
    void removeSearch();

    /// The field is frozen from the one to the other, so that it can slide and fade with the screen.
    void setSearchForAnimation();
    void setSearchForFunction();

    double height() const override;
    void resize(int width, int height) override;

private:
    void showPlaceholder();
    void onFocusIn();
    void onFocusOut();
    void onTextChanged();
    void onSubmit();
    void onClear();

    std::string placeholder_;
    std::shared_ptr<Sprite> search_;
    std::shared_ptr<SearchField> field_;
    std::shared_ptr<SearchBtn> searchBtn_;
    bool placeholderShown_ = false; ///< the field holds the placeholder, not the user's text
};

} // namespace glimmora
