/*
 * Runs an HTTP exchange as one easy handle on a multi handle that several exchanges can share. The
 * constructor prepares the request and joins it to the multi handle. Each drive() then lets
 * receive() fill body_ and notes in result_ how finished transfers ended, and takePiece and
 * takeReply are polled in between. While result_ is unset the exchange is still under way, so a
 * request that cannot even start sets it at once and fails through takeReply like any other.
 */
#include "backends/native/Transfer.h"

#include "backends/common/Addresses.h"
#include "backends/native/LocalFiles.h"

#include <boost/algorithm/string/replace.hpp>

namespace glimmora {

namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr long BUFFER_SIZE = 512 << 10; ///< large, because a transfer gets one turn a frame

} // namespace

Transfer::Transfer(CURLM* multi, HttpRequest request)
    : multi_(multi), easy_(curl_easy_init()), request_(std::move(request))
{
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
    // that its option expects, hence the long constants and the cast to curl_off_t.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); };

    set(CURLOPT_URL, boost::replace_all_copy(request_.url, " ", "%20").c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_USERAGENT, "Glimmora");
    set(CURLOPT_BUFFERSIZE, BUFFER_SIZE);
    set(CURLOPT_UPLOAD_BUFFERSIZE, BUFFER_SIZE);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // cancelling must not wait for a name look-up
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PRIVATE, this);

    // libcurl does not copy the body, so request_ has to keep it unchanged until the exchange
    // ends. Setting these fields makes the request a POST, and other methods then only replace the
    // name.
    if (request_.method != "GET") {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.empty() ? "" : asText(request_.body).data());
        if (request_.method != "POST")
            set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }

    // A header without a value takes out the one that libcurl would add itself, so a large upload
    // does not wait for the server's go-ahead.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : request_.headers) {
        const std::string line = name + ": " + value;
        // A line break would begin another header line. Setting the result here keeps the request
        // from joining the multi handle below.
        if (line.find_first_of("\r\n") != std::string::npos)
            result_ = CURLE_BAD_FUNCTION_ARGUMENT;
        headers_ = curl_slist_append(headers_, line.c_str());
    }
    set(CURLOPT_HTTPHEADER, headers_);

    if (!result_ && curl_multi_add_handle(multi_, easy_) != CURLM_OK)
        result_ = CURLE_FAILED_INIT;
}

Transfer::~Transfer()
{
    // The handle must leave the multi handle before it is cleaned up, and the header list must
    // last as long as the handle that uses it.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

void Transfer::drive(CURLM* multi)
{
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        Transfer* transfer = nullptr;
        // A message may concern any transfer on this multi handle, so its object is found through
        // the pointer stored as CURLOPT_PRIVATE.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->result_ = message->data.result;
    }
}

std::size_t Transfer::receive(char* data, std::size_t, std::size_t size, void* transfer)
{
    Transfer& self = *static_cast<Transfer*>(transfer);
    // The limit also counts the pieces already taken. Returning the error ends the transfer with a
    // failure.
    if (self.loaded() + size > LocalFiles::MAX_SIZE)
        return CURL_WRITEFUNC_ERROR;
    self.body_.insert(self.body_.end(), data, data + size);
    return size;
}

std::size_t Transfer::total() const
{
    // A compressed reply states a length that what has been unpacked soon passes.
    curl_off_t length = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length >= std::ssize(body_) ? static_cast<std::size_t>(length) : 0;
}

bool Transfer::stalled()
{
    curl_off_t sent = 0;
    curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &sent);
    // Any progress in either direction restarts the clock, so the timeout limits standstill and
    // not the whole duration: with 20 seconds, a transfer that gains one byte every 10 goes on.
    // Taking a piece does not count as progress, as loaded() stays the same.
    if (const std::size_t moved = loaded() + static_cast<std::size_t>(sent); moved != moved_) {
        moved_ = moved;
        lastMove_ = Clock::now();
    }
    return Clock::now() - lastMove_ > std::chrono::duration<double>(request_.timeout);
}

int Transfer::status() const
{
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

Bytes Transfer::takePiece()
{
    // The body of an unsuccessful answer is left in place, so that takeReply can still hand it
    // over.
    if (!replyWithStatus(status()).ok())
        return {};
    taken_ += body_.size();
    return std::exchange(body_, {});
}

std::optional<HttpReply> Transfer::takeReply()
{
    if (!result_)
        return stalled() ? std::optional(failedReply("no answer in time")) : std::nullopt;
    if (result_ != CURLE_OK)
        return failedReply(curl_easy_strerror(*result_));
    return replyWithStatus(status(), std::move(body_));
}

} // namespace glimmora
