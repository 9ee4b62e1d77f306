#pragma once

#include "platform/Network.h"
#include "runtime/core/Callback.h"

namespace glimmora {

/// Loads bundles into Assets, all at the same time. It starts when make() has made it, and stops when it goes.
class AssetsLoader : public Owner {
public:
    /// `onLoaded` comes once, when every bundle is in. For a bundle that cannot be loaded or read, `onFailure` gets a
    /// message that names the file, and `onLoaded` never comes; without `onFailure` the message is reported.
    AssetsLoader(std::vector<std::string> addresses, Callback<> onLoaded, Callback<std::string> onFailure = {});

protected:
    void setUp() override { init(); }

    /// Starts the loads.
    virtual void init();
    /// Counts a bundle that is in.
    virtual void loadDone();
    virtual void loadError(const std::string& address, const std::string& reason);
    /// Gives up the loads that are still under way.
    virtual void cleanup();

private:
    void arrived(const std::string& address, const HttpReply& reply);

    std::vector<std::string> addresses_;
    Callback<> onLoaded_;
    Callback<std::string> onFailure_;
    std::size_t completed_ = 0;
    std::vector<PendingPtr> loaders_;
};

} // namespace glimmora
