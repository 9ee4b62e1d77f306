#pragma once

#include "capture/alignment/FaceFrame.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

/// A source of the picture that is to become a face. It sends COMPLETE when it has one and CANCEL when none will
/// come; a camera also sends INIT when its preview has become visible.
class Face : public FaceFrame {
public:
    virtual void start() {}
    /// Takes a camera's shot. Nothing happens while there is no frame to take.
    virtual void saved() {}
    /// Gives up, without a word: devices are released and dialogs closed, but what it shows stays.
    virtual void stop() {}
    virtual void destroy() { stop(); }

    /// None before COMPLETE.
    const std::shared_ptr<const Picture>& image() const { return bmp_; }
    /// The picture's EXIF Orientation; 0 for a file that states none.
    int orientation() const { return orientation_; }

protected:
    virtual void finished(bool ok = true) { emit(ok ? Event::COMPLETE : Event::CANCEL); }

    std::shared_ptr<const Picture> bmp_;
    int orientation_ = 1;
};

} // namespace glimmora
