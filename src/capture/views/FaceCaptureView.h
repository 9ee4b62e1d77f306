#pragma once

#include "capture/alignment/FaceTemplate.h"
#include "capture/sources/Face.h"
#include "capture/views/CaptureKind.h"
#include "capture/views/CaptureRow.h"
#include "foundation/view/ContentBase.h"

namespace glimmora {

/// The phone's capture screen: a shot or a photo from the library, then two taps on the eyes. It starts when it is
/// put on the stage, and ends with one event, never before the next frame: CustomVoxelEvent's READY, or CANCEL.
/// INIT says that the camera's preview has become visible.
class FaceCaptureView : public ContentBase, public CaptureKind {
public:
    explicit FaceCaptureView(std::string_view type = CAMERA);

    const std::string& type() const { return type_; }
    void resize(int width, int height) override;

private:
    bool usesCamera() const { return type_ == CAMERA; }
    void start();

    /// Nothing but the close button; framing; RETAKE or USE; the eye dots.
    void reset();
    void step1();
    void step2();
    void step3();

    void snap();
    void pictureArrived();
    void retake(MouseEvent& tap);
    void use();
    void configured();
    void cancel();
    void end();
    void layOut();

    std::string type_;
    std::shared_ptr<Face> source_;
    std::shared_ptr<FaceTemplate> template_;
    std::shared_ptr<Sprite> toolbar_;
    std::shared_ptr<Sprite> cameraIcon_;
    std::shared_ptr<CaptureRow> shotRow_;
    std::shared_ptr<CaptureRow> eyesRow_;
    std::shared_ptr<Sprite> close_;
};

} // namespace glimmora
