/*
 * Declares the page's network, whose `later` also gives other parts of the platform a turn of
 * their own for their work.
 */
#pragma once

#include "backends/web/PageFiles.h"
#include "backends/web/Script.h"
#include "platform/Network.h"

namespace glimmora {

class WebNetwork final : public Network {
public:
    explicit WebNetwork(const PageFiles& files) : files_(files) {}

    PendingPtr send(HttpRequest request, OnReply onReply, OnProgress onProgress) override;
    PendingPtr writeApplicationFile(std::string path, Bytes content, OnReply onReply) override;
    /// Does the work in the page's next turn.
    [[nodiscard]] PendingPtr later(std::function<void()> work);

private:
    PendingPtr replyLater(HttpReply reply, OnReply onReply);

    // Held by reference, so it must outlive this object.
    const PageFiles& files_;
    val script_ = newScriptObject("WebNetwork");
};

} // namespace glimmora
