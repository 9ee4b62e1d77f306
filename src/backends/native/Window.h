#pragma once

#include "backends/common/Form.h"
#include "runtime/core/Geometry.h"

#include <SDL.h>

#include <map>
#include <memory>

namespace glimmora {

/// The program's one window, with its OpenGL ES 3 context.
class Window final : public Surface {
public:
    /// Throws std::runtime_error, in words for the user, when there is no display or no such context.
    explicit Window(Form form);

    Form form() const { return form_; }
    /// From the window's coordinates, as SDL reports them.
    Point toStage(int x, int y) const;
    void present();

    SurfaceSize size() const override;
    bool hasContext() const override { return true; }
    void setCursor(Cursor cursor) override;
    bool isFullScreen() const override;
    void setFullScreen(bool on) override;

private:
    struct Video {
        Video();
        ~Video();
    };
    struct Release {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
        void operator()(SDL_GLContext context) const { SDL_GL_DeleteContext(context); }
    };

    double displayDensity() const;

    Form form_;
    Video video_;
    std::unique_ptr<SDL_Window, Release> window_;
    std::unique_ptr<void, Release> context_;
    std::map<Cursor, std::unique_ptr<SDL_Cursor, Release>> cursors_;
    Cursor cursor_ = Cursor::Arrow;
};

} // namespace glimmora
