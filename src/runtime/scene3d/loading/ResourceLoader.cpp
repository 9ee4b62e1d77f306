/*
 * Fetches a file and whatever it leads to, and hands over the results together. Each answer,
 * whether a fetched file or a decoded picture, goes through settle, which runs its work and then
 * lowers awaited_. Work that needs more files raises the count before its own answer is taken off,
 * so zero means that nothing is outstanding, and only then does deliver run.
 */
#include "runtime/scene3d/loading/ResourceLoader.h"

#include "runtime/core/Requests.h"
#include "runtime/core/Run.h"

#include <boost/algorithm/string/predicate.hpp>

#include <stdexcept>

namespace glimmora {

ResourceLoader::ResourceLoader(std::string url, Handlers handlers)
    : url_(std::move(url)), handlers_(std::move(handlers))
{
    if (boost::iends_with(url_, ".obj"))
        request(url_, [this](const Bytes& file) { readModel(file); });
    else
        requestTexture(url_, [this](std::shared_ptr<BitmapTexture> texture) { assets_.push_back(std::move(texture)); });
}

void ResourceLoader::request(const std::string& url, std::function<void(const Bytes&)> read)
{
    const auto arrived = [this, url, read = std::move(read)](const HttpReply& reply) {
        settle(url, [&] {
            if (!reply.ok())
                throw std::runtime_error(reply.error);
            read(reply.body);
        });
    };
    ++awaited_;
    fetch({.url = url}, {this, arrived});
}

void ResourceLoader::requestTexture(const std::string& url, std::function<void(std::shared_ptr<BitmapTexture>)> take)
{
    request(url, [this, url, take = std::move(take)](const Bytes& file) {
        const auto decoded = [this, url, take](std::optional<Pixels> pixels) {
            settle(url, [&] {
                if (!pixels)
                    throw std::runtime_error("it is not a picture");
                take(make<BitmapTexture>(std::make_shared<Picture>(std::move(*pixels))));
            });
        };
        // This runs inside the file's own settle, so the decoding is counted before the file is
        // counted off.
        ++awaited_;
        decodes_.push_back(platform().codec().decodeLater(file, decoded));
    });
}

void ResourceLoader::settle(const std::string& url, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        // Returning before the count is lowered keeps it above zero, so deliver cannot run after a
        // failure.
        return std::exchange(handlers_, {}).onFailure("Cannot load " + url + ": " + error.what());
    }
    if (--awaited_ == 0)
        deliver();
}

void ResourceLoader::readModel(const Bytes& file)
{
    // Shared, because the text must last until the material file arrives, when the bytes it came
    // from may be gone.
    const auto obj = std::make_shared<const std::string>(asText(file));
    const std::string library = materialLibraryOf(*obj);
    if (library.empty())
        return buildParts(*obj, {});
    request(beside(library), [this, obj](const Bytes& mtl) { buildParts(*obj, std::string(asText(mtl))); });
}

void ResourceLoader::buildParts(const std::string& obj, const std::string& mtl)
{
    for (const ObjPart& part : parseObj(obj, mtl)) {
        assets_.push_back(part.mesh);
        if (!part.textureFile.empty())
            requestTexture(beside(part.textureFile),
                           [material = part.mesh->material](auto texture) { material->texture = std::move(texture); });
    }
}

void ResourceLoader::deliver()
{
    for (const auto& asset : std::exchange(assets_, {}))
        handlers_.onAsset(asset);
    handlers_.onComplete();
}

std::string ResourceLoader::beside(const std::string& file) const
{
    // For "models/car.obj" the last slash is at 6, so the first 7 characters stay. Without a
    // slash, npos + 1 is 0 and the file's name stands alone.
    return url_.substr(0, url_.find_last_of("/\\") + 1) + file;
}

} // namespace glimmora
