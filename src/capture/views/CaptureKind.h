#pragma once

#include <string_view>

namespace glimmora {

/// Where a capture view gets its picture from. Any kind but CAMERA behaves as UPLOAD.
struct CaptureKind {
    static constexpr std::string_view CAMERA = "camera", UPLOAD = "upload";
};

} // namespace glimmora
