#pragma once

#include "backends/common/Jobs.h"
#include "backends/native/LocalFiles.h"
#include "platform/Network.h"

namespace glimmora {

/// Local files from the disk, and web addresses through libcurl. It must outlive its requests.
class NativeNetwork final : public Network {
public:
    NativeNetwork(Jobs& jobs, const LocalFiles& files);

    PendingPtr send(HttpRequest request, OnReply onReply, OnProgress onProgress = {}) override;
    PendingPtr writeApplicationFile(std::string path, Bytes content, OnReply onReply) override;

    /// Hands on the body of a web address piece by piece as it arrives, and then a reply without it.
    [[nodiscard]] PendingPtr download(const std::string& url, std::function<void(ByteView)> onPiece, OnReply onReply);

private:
    PendingPtr transfer(HttpRequest request, OnReply onReply, OnProgress onProgress);
    HttpReply readLocal(const HttpRequest& request) const;

    Jobs& jobs_;
    const LocalFiles& files_;
    std::unique_ptr<void, void (*)(void*)> multi_;
    PendingPtr driving_;
};

} // namespace glimmora
