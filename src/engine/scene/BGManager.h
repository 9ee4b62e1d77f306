#pragma once

#include "runtime/core/Property.h"
#include "runtime/core/Run.h"
#include "runtime/scene3d/View3D.h"

namespace glimmora {

/// Changes a view's background picture, by way of black.
class BGManager : public Owner, public Reflected, public Singleton<BGManager> {
public:
    explicit BGManager(std::shared_ptr<View3D> view) : Singleton(this), view_(std::move(view)) {}

    /// Shows a file of `bgImagePath` once it has loaded, unless another has been asked for by then.
    /// The old picture stays if it cannot be loaded.
    void load(const std::string& file);
    /// Fades out, swaps the picture, and fades in. It takes over from a change that is under way.
    void setBackground(std::shared_ptr<BitmapTexture> texture);

    /// "background" takes a BitmapTexture.
    Property property(std::string_view name) override;

private:
    void swapIn();

    std::shared_ptr<View3D> view_;
    std::shared_ptr<BitmapTexture> nextBackgroundTexture_;
    std::string currentBackgroundURL_;
};

} // namespace glimmora
