/*
 * Sets up OpenGL ES 3 through EGL without a window, draws into an off-screen surface and reads the
 * picture back from the top row down. The constructor chooses a format and creates the context,
 * then leaves the first surface to resize(), which also makes the context current. Any step that
 * fails ends in an exception with the EGL error code.
 */
#include "support/scripted/SoftwareContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdlib>
#include <stdexcept>

namespace glimmora {

namespace {

void require(bool success)
{
    if (!success)
        throw std::runtime_error("No software OpenGL ES 3 context: EGL error " + std::to_string(eglGetError()));
}

EGLDisplay openDisplay()
{
    // Pictures must not depend on the machine's GPU, and tests run side by side.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", false);
    // The false keeps a value that the environment already has.
    setenv("LP_NUM_THREADS", "4", false);
    return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

} // namespace

SoftwareContext::SoftwareContext(int width, int height) : display_(openDisplay())
{
    // clang-format off
    constexpr EGLint FORMAT[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    constexpr EGLint VERSION[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    constexpr EGLint MAX_CONFIGS = 64;

    EGLConfig configs[MAX_CONFIGS];
    EGLint count = 0;
    require(eglInitialize(display_, nullptr, nullptr));
    require(eglChooseConfig(display_, FORMAT, configs, MAX_CONFIGS, &count));
    // Deeper colours are listed first.
    for (EGLint i = 0, red = 0; i < count && !config_; ++i)
        if (eglGetConfigAttrib(display_, configs[i], EGL_RED_SIZE, &red) && red == 8)
            config_ = configs[i];
    // eglChooseConfig also succeeds when nothing fits, with a count of 0, so the missing format is
    // caught here.
    require(config_);
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, VERSION);
    require(context_);
    resize(width, height);
}

SoftwareContext::~SoftwareContext()
{
    // EGL puts off destroying what is still current, so the context is let go first. The display
    // stays initialised: EGL returns the same one for the same arguments, and ending it would take
    // it from other contexts too.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
}

void SoftwareContext::resize(int width, int height)
{
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    // A pbuffer has a fixed size, so a new one replaces it. The old one goes only once the new one
    // is current; on the first call there is none.
    EGLSurface surface = eglCreatePbufferSurface(display_, config_, size);
    require(surface && eglMakeCurrent(display_, surface, surface, context_));
    if (surface_)
        eglDestroySurface(display_, surface_);
    surface_ = surface;
    width_ = width;
    height_ = height;
}

Pixels SoftwareContext::read() const
{
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    Pixels pixels{width_, height_, Bytes(stride * height_)};

    // The program may have a framebuffer of its own bound. Reading needs number 0, the surface,
    // and the former binding is put back afterwards.
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // OpenGL counts rows from the bottom. At a height of 720, row 0 of the result is read from y =
    // 719.
    for (int row = 0; row < height_; ++row)
        glReadPixels(0, height_ - 1 - row, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels.rgba[row * stride]);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, bound);

    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4)
        pixels.rgba[alpha] = 0xFF;
    return pixels;
}

} // namespace glimmora
