#pragma once

#include "runtime/core/Property.h"
#include "runtime/scene3d/loading/ResourceLoader.h"

namespace glimmora {

enum class AssetKind {
    Image, ///< a BitmapTexture
    Any,   ///< whatever the resource yields: a picture's texture, or each of a model's meshes
};

/// A property to which an asset is delivered. It does not keep its object alive.
class AssetTarget {
public:
    /// `object` is an Owner and Reflected.
    template <class T>
    AssetTarget(T& object, std::string path) : owner_(object), object_(&object), path_(std::move(path))
    {
    }

    /// Does nothing once the object has gone, and reports a property that refuses the asset.
    void assign(const std::shared_ptr<Owner>& asset) const;
    bool belongsTo(const Owner& owner) const { return owner_.is(&owner); }

private:
    Tether owner_;
    Reflected* object_;
    std::string path_;
};

/// The asset queue's request for one address, with everyone who waits for it.
class WeakAsynchAssetLoaderToken : public Owner {
public:
    /// What the queue hears of a load.
    struct Reports {
        Callback<> onArrival;          ///< `asset` is new, and about to be delivered
        Callback<> onDelivered;        ///< the targets have it
        Callback<> onEnd;              ///< the whole resource has loaded
        Callback<std::string> onError; ///< in place of all those
    };

    WeakAsynchAssetLoaderToken(AssetKind kind, std::string url, AssetTarget target, Callback<> onResourceComplete,
                               Callback<> onFailure);

    const std::string url;
    /// The latest to arrive.
    std::shared_ptr<Owner> asset;

    /// Once an asset has arrived, the target gets it at once.
    void addTarget(AssetTarget target);
    void removeTargetsOf(const Owner& owner);
    void startLoad(Reports reports);

private:
    void onLoadComplete(std::shared_ptr<Owner> arrived);
    void onResourceComplete();
    void onLoadFailed(const std::string& message);

    AssetKind assetEventType_;
    std::vector<AssetTarget> targets_;
    Callback<> optionalResourceCompleteCallback_;
    Callback<> onFailure_;
    Reports reports_;
    std::shared_ptr<ResourceLoader> loader_;
};

} // namespace glimmora
