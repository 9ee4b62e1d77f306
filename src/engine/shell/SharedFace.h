#pragma once

#include "platform/Network.h"
#include "runtime/core/Callback.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

/// The face that a share link stands for, from the image server.
class SharedFace : public Owner {
public:
    /// 1 to 64 letters, digits, "-" and "_". Nothing else may go into the picture's address.
    static bool isKey(std::string_view text);

    /// `onDone` comes whatever the outcome, and at once if there is no key or no image server.
    void load(const std::string& key, Callback<> onDone);

    /// None unless the picture has loaded.
    std::shared_ptr<const Picture> deeplinkImage;

private:
    void arrived(const HttpReply& reply);

    PendingPtr keyLoader_;
    Callback<> onDone_;
};

} // namespace glimmora
