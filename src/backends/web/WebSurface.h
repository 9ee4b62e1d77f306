#pragma once

#include "backends/common/Form.h"
#include "backends/web/Script.h"

namespace glimmora {

/// The canvas.
class WebSurface final : public Surface {
public:
    explicit WebSurface(Form form);

    /// From now on reports frames and changes to the functions of `client`.
    void connect(const val& client) { script_.call<void>("connect", client); }
    /// Takes over the canvas's size and the context's state, which are asked for too often to cross to script each
    /// time.
    void refresh();

    SurfaceSize size() const override { return size_; }
    bool hasContext() const override { return hasContext_; }
    void setCursor(Cursor cursor) override;
    bool isFullScreen() const override { return script_["fullScreen"].as<bool>(); }
    void setFullScreen(bool on) override { script_.call<void>("setFullScreen", on); }

private:
    Form form_;
    val script_ = newScriptObject("WebSurface");
    SurfaceSize size_;
    bool hasContext_ = false;
    Cursor cursor_ = Cursor::Arrow;
};

} // namespace glimmora
