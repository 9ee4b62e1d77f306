#pragma once

namespace glimmora {

struct SurfaceSize {
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// Pixels to one unit of the stage. On a phone it is whatever makes the short side PHONE_SHORT_SIDE units.
    double density = 1;

    bool operator==(const SurfaceSize&) const = default;
};

inline constexpr int PHONE_SHORT_SIDE = 640;

enum class Cursor { Arrow, Hand, Text, Hidden };

/// The window or canvas. Its OpenGL ES 3 context is current whenever program code runs.
class Surface {
public:
    virtual ~Surface() = default;

    virtual SurfaceSize size() const = 0;
    /// False while the context is lost, and in tests that draw nothing.
    virtual bool hasContext() const = 0;

    virtual void setCursor(Cursor cursor) = 0;
    virtual bool isFullScreen() const = 0;
    /// A request, to be made while handling a click. PlatformClient::onFullScreenChange reports what came of it.
    virtual void setFullScreen(bool on) = 0;
};

} // namespace glimmora
