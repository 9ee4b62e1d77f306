#pragma once

#include "foundation/config/TarvexColour.h"
#include "foundation/view/ContentBase.h"

namespace glimmora {

/// One lifestyle's button in the overlay's row: a ring in its colour, lit and crossed while it is selected.
class GlimmoraSectionBtn : public ContentBase {
public:
    static constexpr double HEIGHT = 117;

    explicit GlimmoraSectionBtn(Rgb colour = TarvexColour::COLOUR_ARVELLO, bool selected = false);

    /// Gives it the look that it was made with.
    void init(const ContentOptions& options = {}) override;
    void toggleOn(double duration = DURATION) { showSelected(true, duration); }
    void toggleOff(double duration = DURATION) { showSelected(false, duration); }

protected:
    void setUp() override { init(); }

private:
    std::shared_ptr<Sprite> addPicture(std::string_view symbol, double inset);
    void showSelected(bool selected, double duration);

    const bool startsSelected_;
    std::shared_ptr<Sprite> default_;
    std::shared_ptr<Sprite> selected_;
    std::shared_ptr<Sprite> cross_;
};

} // namespace glimmora
