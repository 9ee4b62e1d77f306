#pragma once

#include "engine/scene/WeakAsynchAssetLoaderToken.h"

#include <deque>
#include <map>

namespace glimmora {

/// The scene's asset queue. It loads one address at a time and each only once, delivers assets by assigning them to
/// properties, and has the GUI's spinners turn meanwhile.
class WeakAsynchAssetLoader : public Owner {
public:
    /// The shared queue: the one made last, or a new one if there is none.
    static WeakAsynchAssetLoader& singleton();
    static void setSingleton(std::shared_ptr<WeakAsynchAssetLoader> queue);

    /// An asset that has arrived before is assigned within the call. Only the callbacks of an address's first request
    /// count. A failure is reported and then forgotten, so that a later request tries again.
    ///
    ///     WeakAsynchAssetLoader::singleton().load(AssetKind::Image, url, {*this, "background"});
    void load(AssetKind kind, const std::string& url, AssetTarget target, Callback<> onResourceComplete = {},
              Callback<> onFailure = {});
    /// Nothing that the object has asked for so far will reach it. The loads themselves go on.
    void withdraw(const Owner& target);

protected:
    void setUp() override { setSingleton(share(*this)); }

private:
    using Token = WeakAsynchAssetLoaderToken;

    void startNext();
    void arrived(const Token& token);
    void failed(const Token& token, const std::string& message);

    std::map<std::string, std::shared_ptr<Owner>> assetsByURL_;
    /// From the request until the whole resource has loaded.
    std::map<std::string, std::shared_ptr<Token>> requests_;
    std::deque<Token*> queue_;
    const Token* currentTokenLoading_ = nullptr;
};

} // namespace glimmora
