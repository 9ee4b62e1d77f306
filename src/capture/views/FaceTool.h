#pragma once

#include "capture/alignment/FaceTemplate.h"
#include "capture/sources/Face.h"
#include "capture/views/CaptureKind.h"
#include "toolkit/buttons/TextIconButtons.h"
#include "toolkit/transitions/DisplacementGlitchEffect.h"

namespace glimmora {

/// The desktop's capture view: a webcam shot or a photo, then the eye dots. It ends with one event: CustomVoxelEvent's
/// READY, CANCEL, or NavigationEvent's RESTART. Listen before putting it on the stage, for without a camera it cancels
/// right then. While a camera is looked for and framed, BACK is there to leave, with a CANCEL.
class FaceTool : public Sprite, public CaptureKind {
public:
    /// An upload opens its dialog at once, within the click that asked for it.
    explicit FaceTool(std::string_view type = CAMERA);

    const std::string& type() const { return type_; }
    /// After a CANCEL: whether it came from BACK, rather than from a source that could not deliver.
    bool leftByBack() const { return leftByBack_; }
    void resize(double width, double height);

private:
    bool usesCamera() const { return type_ == CAMERA; }
    void buildButtons();
    void setInstruction(const std::string& text);
    void pictureArrived();
    void askForAlignment();
    void configured();
    void restart();
    void dropSource();
    void disableButtons();
    void layOut();

    std::string type_;
    bool leftByBack_ = false;
    std::shared_ptr<Face> source_;
    std::shared_ptr<FaceTemplate> template_;
    std::shared_ptr<DisplacementGlitchEffect> instruction_;
    std::shared_ptr<Sprite> buttons_;
    std::shared_ptr<RestartButton> back_;
    std::shared_ptr<ContinueButton> continue_;
};

} // namespace glimmora
