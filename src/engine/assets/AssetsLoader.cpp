/*
 * Sends one request per address and puts each body into Assets as it arrives, in whatever order
 * that is. Only bundles that went in are counted, so a single failure keeps the count short of the
 * number of addresses and onLoaded from coming.
 */
#include "engine/assets/AssetsLoader.h"

#include "engine/assets/Assets.h"
#include "runtime/core/Run.h"

#include <stdexcept>

namespace glimmora {

AssetsLoader::AssetsLoader(std::vector<std::string> addresses, Callback<> onLoaded, Callback<std::string> onFailure)
    : addresses_(std::move(addresses)), onLoaded_(std::move(onLoaded)), onFailure_(std::move(onFailure))
{
}

void AssetsLoader::init()
{
    for (const std::string& address : addresses_) {
        const Callback<HttpReply> onReply{this, [this, address](const HttpReply& reply) { arrived(address, reply); }};
        loaders_.push_back(platform().network().send({.url = address}, onReply));
    }
}

void AssetsLoader::arrived(const std::string& address, const HttpReply& reply)
{
    if (!reply.ok())
        return loadError(address, reply.error);
    try {
        // The first definition of a name stays, so where two bundles share one, the earlier reply
        // wins.
        Assets::addBundle(reply.body);
    } catch (const std::runtime_error& error) {
        return loadError(address, error.what());
    }
    // Stands outside the try, so an exception from onLoaded is not taken for a bad bundle.
    loadDone();
}

void AssetsLoader::loadDone()
{
    if (++completed_ == addresses_.size())
        onLoaded_();
}

void AssetsLoader::loadError(const std::string& address, const std::string& reason)
{
    const std::string message = "Could not load " + address + ": " + reason;
    if (onFailure_)
        onFailure_(message);
    else
        reportError(message);
}

void AssetsLoader::cleanup()
{
    loaders_.clear();
}

} // namespace glimmora
