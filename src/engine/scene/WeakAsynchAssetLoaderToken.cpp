/*
 * Carries one address from request to delivery. startLoad makes the loader, whose handlers store
 * each asset, tell the queue through reports_ and pass the asset to the waiting targets. A
 * resource that ends without a usable asset takes the same way out as a failed load.
 */
#include "engine/scene/WeakAsynchAssetLoaderToken.h"

#include "foundation/binding/WeakReferenceResolver.h"

namespace glimmora {

void AssetTarget::assign(const std::shared_ptr<Owner>& asset) const
{
    // object_ is a plain pointer, so it may be used only after the hold shows that its owner is
    // still there.
    const Hold hold = owner_.hold();
    if (!hold)
        return;
    try {
        WeakReferenceResolver::assign(asset, *object_, path_);
    } catch (...) {
        // Catching here lets the delivery go on to the remaining targets when one refuses the
        // asset.
        reportCurrentException();
    }
}

WeakAsynchAssetLoaderToken::WeakAsynchAssetLoaderToken(AssetKind kind, std::string url, AssetTarget target,
                                                       Callback<> onResourceComplete, Callback<> onFailure)
    : url(std::move(url)), assetEventType_(kind), targets_{std::move(target)},
      optionalResourceCompleteCallback_(std::move(onResourceComplete)), onFailure_(std::move(onFailure))
{
}

void WeakAsynchAssetLoaderToken::addTarget(AssetTarget target)
{
    // A target that comes after the first arrival gets only the latest asset and is not listed, so
    // a model's later meshes pass it by.
    if (asset)
        target.assign(asset);
    else
        targets_.push_back(std::move(target));
}

void WeakAsynchAssetLoaderToken::removeTargetsOf(const Owner& owner)
{
    std::erase_if(targets_, [&](const AssetTarget& target) { return target.belongsTo(owner); });
}

void WeakAsynchAssetLoaderToken::startLoad(Reports reports)
{
    using Token = WeakAsynchAssetLoaderToken;
    reports_ = std::move(reports);
    loader_ = make<ResourceLoader>(url, ResourceLoader::Handlers{.onAsset = {this, &Token::onLoadComplete},
                                                                 .onComplete = {this, &Token::onResourceComplete},
                                                                 .onFailure = {this, &Token::onLoadFailed}});
}

void WeakAsynchAssetLoaderToken::onLoadComplete(std::shared_ptr<Owner> arrived)
{
    // An asset of the wrong kind leaves `asset` null, which onResourceComplete then reports as a
    // failure.
    if (assetEventType_ == AssetKind::Image && !std::dynamic_pointer_cast<BitmapTexture>(arrived))
        return;
    // Stored before onArrival, because the queue reads `asset` from the token in that call.
    asset = std::move(arrived);
    reports_.onArrival();
    // A target may come back to the queue, and so change the list.
    for (const AssetTarget& target : std::vector(targets_))
        target.assign(asset);
    reports_.onDelivered();
}

void WeakAsynchAssetLoaderToken::onResourceComplete()
{
    if (!asset)
        return onLoadFailed(url + " is not a picture");
    reports_.onEnd();
    std::exchange(optionalResourceCompleteCallback_, {})();
}

void WeakAsynchAssetLoaderToken::onLoadFailed(const std::string& message)
{
    reports_.onError(message);
    onFailure_();
}

} // namespace glimmora
