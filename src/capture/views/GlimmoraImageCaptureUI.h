#pragma once

#include "engine/assets/Symbol.h"
#include "runtime/tween/DelayedCall.h"
#include "toolkit/buttons/IconButtons.h"
#include "toolkit/buttons/SimpleRadioButton.h"
#include "toolkit/transitions/NavigationTitle.h"

namespace glimmora {

/// The desktop's capture menu: a lifestyle's title, under which a row of choices opens. A choice sends
/// NavigationEvent's VISUALIZE, and its click then rises to the menu with a target named "upload" or "webcam".
class GlimmoraImageCaptureUI : public Sprite {
public:
    /// The selections of VISUALIZE.
    static constexpr std::string_view UPLOAD_IMAGE = "UPLOAD_IMAGE", WEBCAM = "WEBCAM";
    /// Seconds from `animateIn` until the row closes again.
    static constexpr double AUTO_HIDE_DELAY = 5;

    explicit GlimmoraImageCaptureUI(const Symbol& title);

    /// Shows the menu, with its row open for a while.
    void animateIn(double delay = 0);
    void animateOut(double delay = 0);
    /// Takes the webcam's choice away for good.
    void removeCamera();
    void updateHighlightColour(Rgb colour) { arrow_->updateHighlightColour(colour); }

private:
    void buildRow(const Rect& heading);
    std::shared_ptr<SimpleRadioButton> addChoice(Sprite& row, const std::string& name, std::string action,
                                                 std::string_view selection);
    void onOver();
    void onOut();
    void open(double delay);
    void autoHide();

    std::shared_ptr<NavigationTitle> title_;
    std::shared_ptr<IconButtonDownArrow> arrow_;
    std::shared_ptr<DisplacementGlitchEffect> row_;
    std::shared_ptr<Sprite> cameraChoice_; ///< with the slash before it; none without a camera
    PendingCall autoHide_;
    bool isAnimatedIn_ = false;
    bool isOver_ = false;
};

} // namespace glimmora
