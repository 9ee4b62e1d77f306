#pragma once

#include "platform/Network.h"

#include <curl/curl.h>

#include <chrono>
#include <optional>

namespace glimmora {

/// One HTTP exchange, which goes on whenever its multi handle is driven. Destroying it breaks it off.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// Moves all transfers of a multi handle on, without waiting.
    static void drive(CURLM* multi);

    std::size_t loaded() const { return taken_ + body_.size(); }
    /// 0 where it is not known.
    std::size_t total() const;
    /// What has arrived of a successful answer since the last call. The reply then lacks it.
    Bytes takePiece();
    /// The reply, once the exchange has ended or has stood still for too long. It can be taken only once.
    std::optional<HttpReply> takeReply();

private:
    using Clock = std::chrono::steady_clock;

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer);
    bool stalled();
    int status() const;

    CURLM* multi_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    Bytes body_;
    std::size_t taken_ = 0;
    std::optional<CURLcode> result_;
    std::size_t moved_ = 0;
    Clock::time_point lastMove_ = Clock::now();
};

} // namespace glimmora
