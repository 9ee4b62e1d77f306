#pragma once

#include "platform/Network.h"
#include "runtime/core/Callback.h"
#include "runtime/scene3d/loading/ObjModel.h"

namespace glimmora {

/// Loads one resource of the scene. An address that ends in ".obj" yields a Mesh for each named part, each with a
/// material of its own; any other yields one BitmapTexture. Nothing is answered before make() has returned, and
/// nothing once the loader has gone. A handler may drop the loader.
class ResourceLoader : public Owner {
public:
    struct Handlers {
        Callback<std::shared_ptr<Owner>> onAsset;
        /// After the last asset; there is at least one.
        Callback<> onComplete;
        /// In place of both, with a message that names the file.
        Callback<std::string> onFailure;
    };

    ResourceLoader(std::string url, Handlers handlers);

private:
    /// Fails the whole load if the file cannot be had, or if `read` throws.
    void request(const std::string& url, std::function<void(const Bytes&)> read);
    /// Fails the whole load as `request` does, or if the file is no picture. The picture is decoded between frames,
    /// away from the program's thread where the machine allows.
    void requestTexture(const std::string& url, std::function<void(std::shared_ptr<BitmapTexture>)> take);
    /// Runs the work that answers one file, and delivers once the last has been answered.
    void settle(const std::string& url, const std::function<void()>& work);
    void readModel(const Bytes& file);
    void buildParts(const std::string& obj, const std::string& mtl);
    void deliver();
    /// The address of a file that the model names.
    std::string beside(const std::string& file) const;

    std::string url_;
    Handlers handlers_;
    std::vector<std::shared_ptr<Owner>> assets_;
    int awaited_ = 0;
    std::vector<PendingPtr> decodes_;
};

} // namespace glimmora
