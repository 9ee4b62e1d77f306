#pragma once

#include "capture/alignment/FaceFrame.h"
#include "capture/alignment/Stencil.h"
#include "runtime/display/Bitmap.h"

namespace glimmora {

/// The alignment view: a picture that covers the stencil, and can be panned along the axis on which it overflows.
/// It sets itself up when it is first put on the stage.
class FaceTemplate : public FaceFrame {
public:
    /// `orientation` is the picture's EXIF Orientation. Any but 1 to 8 leaves it as it is stored.
    FaceTemplate(std::shared_ptr<const Picture> picture, bool fromCamera, int orientation = 1);

    /// Makes the face and ends the panning.
    void done();
    /// The picture as it is seen through the template, with the dots on its eye points. None before `done`.
    const std::shared_ptr<const Picture>& face() const { return face_; }

    /// Ends the panning.
    void cleanup();
    void destroy();

private:
    void init();
    void coverStencil(bool rotate);
    void startPan(const MouseEvent& press);
    void pan(const MouseEvent& move);
    void stopPan();

    std::shared_ptr<Bitmap> bitmap_;
    bool fromCamera_;
    int orientation_;
    std::shared_ptr<Stencil> stencil_;
    Point axisOfMaxScale_; ///< one unit along it
    double dragRange_ = 0;
    double dragCursor_ = 0;
    Point lastPointer_;
    std::shared_ptr<const Picture> face_;
};

} // namespace glimmora
