#pragma once

#include "capture/sources/Face.h"
#include "platform/Dialogs.h"
#include "platform/Network.h"

namespace glimmora {

/// A photo that the user picks in a file dialog. One that cannot be used gives a message and CANCEL.
class FaceUpload : public Face {
public:
    /// Opens the dialog, for which a page needs the user's recent click.
    void start() override;
    void stop() override { pending_.reset(); }

protected:
    virtual OpenDialog dialog() const;

private:
    void picked(const std::vector<PickedFile>& files);
    void progressed(std::size_t loaded, std::size_t total);
    void loaded(HttpReply reply);
    void decoded(std::optional<Pixels> photo);
    void refuse();

    PendingPtr pending_;
};

} // namespace glimmora
