#pragma once

#include "platform/PictureCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace glimmora {

enum class CameraPosition { Front, Back, Unknown };

struct CameraInfo {
    std::string name;
    CameraPosition position = CameraPosition::Unknown;
};

/// A wish. A device gives the nearest that it has, which may be of any shape.
struct CameraMode {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
};

/// A camera in use. Destroying it releases the device, in whatever state it is.
class CameraStream {
public:
    enum class State {
        Opening, ///< the user may be looking at a permission prompt
        Running,
        Refused, ///< by the user
        Failed,  ///< busy, broken or unplugged
    };

    virtual ~CameraStream() = default;

    virtual State state() const = 0;
    /// The newest frame, upright and unmirrored, if one has arrived since the last call.
    virtual std::optional<Pixels> takeFrame() = 0;
};

class Cameras {
public:
    virtual ~Cameras() = default;

    /// The default camera comes first. Until their use is allowed, one nameless camera may stand for all;
    /// in a page's first seconds it may even stand for none.
    virtual std::vector<CameraInfo> list() = 0;
    /// Whether the user has allowed their use. Opening one is what asks.
    virtual bool allowed() const = 0;
    /// Always gives a stream: that of a camera which is not there fails.
    virtual std::unique_ptr<CameraStream> open(std::size_t index, CameraMode mode) = 0;
};

} // namespace glimmora
