#pragma once

#include "capture/sources/FaceUpload.h"

namespace glimmora {

/// A photo from the device's library. The picker may send the application to the background, so from construction
/// until it has finished, the application is not `exitable`.
class FaceUploadMobile : public FaceUpload {
public:
    FaceUploadMobile();
    ~FaceUploadMobile() override { allowExit(); }

    void stop() override;

protected:
    OpenDialog dialog() const override;
    void finished(bool ok) override;

private:
    void allowExit();

    bool forbidsExit_ = true;
};

} // namespace glimmora
