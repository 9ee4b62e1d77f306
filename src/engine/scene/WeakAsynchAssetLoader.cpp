/*
 * Keeps the shared queue of asset requests and the assets that have arrived. load answers from
 * assetsByURL_, joins a request already under way, or queues a new token. startNext hands the
 * first token its reports, and through these arrived and failed free the queue and start the next
 * one.
 */
#include "engine/scene/WeakAsynchAssetLoader.h"

#include "engine/scene/ISpinners.h"

namespace glimmora {

namespace {

/// Long enough for the spinners not to flicker between one file and the next.
constexpr double HIDE_DELAY = 0.5;

std::shared_ptr<WeakAsynchAssetLoader> shared;
const ResetAfterRun reset{[] { shared = nullptr; }};

void showSpinners()
{
    if (ISpinners* spinners = ISpinners::current()) {
        spinners->showPreloader();
        spinners->showSitePreloader();
    }
}

void hideSpinners()
{
    if (ISpinners* spinners = ISpinners::current()) {
        spinners->hidePreloader(HIDE_DELAY);
        spinners->hideSitePreloader(HIDE_DELAY);
    }
}

} // namespace

// Making the queue is enough to fill `shared`, because setUp passes the new object to
// setSingleton.
WeakAsynchAssetLoader& WeakAsynchAssetLoader::singleton()
{
    if (!shared)
        make<WeakAsynchAssetLoader>();
    return *shared;
}

void WeakAsynchAssetLoader::setSingleton(std::shared_ptr<WeakAsynchAssetLoader> queue)
{
    shared = std::move(queue);
}

void WeakAsynchAssetLoader::load(AssetKind kind, const std::string& url, AssetTarget target,
                                 Callback<> onResourceComplete, Callback<> onFailure)
{
    if (const auto loaded = assetsByURL_.find(url); loaded != assetsByURL_.end()) {
        target.assign(loaded->second);
    } else if (auto& token = requests_[url]) {
        token->addTarget(std::move(target));
    } else {
        // The lookup above has already put an empty entry into requests_, and `token` refers to
        // it, so this assignment stores the request. The map owns the token, and queue_ only
        // points to it.
        token = make<Token>(kind, url, std::move(target), std::move(onResourceComplete), std::move(onFailure));
        queue_.push_back(token.get());
    }
    startNext();
}

void WeakAsynchAssetLoader::withdraw(const Owner& target)
{
    for (const auto& [url, token] : requests_)
        token->removeTargetsOf(target);
}

void WeakAsynchAssetLoader::startNext()
{
    // While a token is current, new requests just wait. That is why arrived and failed clear
    // currentTokenLoading_ before they call this.
    if (queue_.empty() || currentTokenLoading_)
        return;
    showSpinners();
    Token* token = queue_.front();
    queue_.pop_front();
    currentTokenLoading_ = token;
    token->startLoad({.onArrival = {this, [this, token] { arrived(*token); }},
                      .onDelivered = {this, hideSpinners},
                      .onEnd = {this, [this, token] { requests_.erase(token->url); }},
                      .onError = {this, [this, token](const std::string& message) { failed(*token, message); }}});
}

void WeakAsynchAssetLoader::arrived(const Token& token)
{
    // A resource with several assets comes here for each, so the last one stays under its address.
    // The first already frees the queue, without waiting for the resource to end.
    assetsByURL_[token.url] = token.asset;
    currentTokenLoading_ = nullptr;
    startNext();
}

void WeakAsynchAssetLoader::failed(const Token& token, const std::string& message)
{
    reportError(message);
    requests_.erase(token.url);
    currentTokenLoading_ = nullptr;
    startNext();
    hideSpinners();
}

} // namespace glimmora
