/*
 * Loads a background picture through the asset queue and swaps it in between two fades. The queue
 * delivers to the "background" property, which calls setBackground; that fades out and leaves the
 * swap to swapIn.
 */
#include "engine/scene/BGManager.h"

#include "engine/scene/AssetProperty.h"
#include "engine/scene/WeakAsynchAssetLoader.h"
#include "foundation/config/GlobalSettings.h"
#include "runtime/tween/Tween.h"

namespace glimmora {

namespace {

constexpr double FADE = 1;

} // namespace

void BGManager::load(const std::string& file)
{
    const std::string url = globalSettings().bgImagePath + file;
    // Stores the new address and compares the old one in one step, so asking twice running for the
    // same file does not load it again.
    if (std::exchange(currentBackgroundURL_, url) == url)
        return;
    WeakAsynchAssetLoader& queue = WeakAsynchAssetLoader::singleton();
    // Drops the earlier request, which could otherwise deliver its picture after the newer one.
    queue.withdraw(*this);
    queue.load(AssetKind::Image, url, {*this, "background"});
}

void BGManager::setBackground(std::shared_ptr<BitmapTexture> texture)
{
    nextBackgroundTexture_ = std::move(texture);
    tween(*view_, FADE).to(&View3D::backgroundAlpha, 0).then(this, &BGManager::swapIn);
}

void BGManager::swapIn()
{
    // Runs once the alpha has reached 0, so the change of picture is not seen.
    view_->background = nextBackgroundTexture_;
    tween(*view_, FADE).to(&View3D::backgroundAlpha, 1);
}

Property BGManager::property(std::string_view name)
{
    if (name == "background")
        return assetProperty<BitmapTexture>([this](auto texture) { setBackground(texture); });
    return {};
}

} // namespace glimmora
