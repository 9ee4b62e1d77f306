/*
 * Serves one page on a loopback port and waits for that page to post back what it was given. Each
 * connection goes through accept, read and reply, with an Exchange that its handlers keep alive.
 * Handlers run only inside poll, on the caller's thread, so the state they share needs no lock.
 * Nothing moves on unless poll is called again and again.
 */
#include "backends/native/LoopbackRedirect.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace glimmora {

namespace {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::size_t LONGEST_ANSWER = 8192;

// The fragment carries the user's token, so the page takes it out of the history before passing it on.
constexpr const char* PAGE = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Glimmora</title>
<link rel="icon" href="data:,">
<body style="margin: 40vh 0 0; background: #000; color: #999; font: 16px sans-serif; text-align: center">
<p>You can close this tab and go back to Glimmora.</p>
<script>
const body = location.hash.slice(1);
history.replaceState(null, "", "/");
fetch("/", { method: "POST", body });
</script>
</html>
)";

/// One request and its reply. It lives as long as either is under way.
struct Exchange {
    // A longer body makes the read fail, and the connection is then dropped without a reply.
    explicit Exchange(tcp::socket accepted) : socket(std::move(accepted)) { parser.body_limit(LONGEST_ANSWER); }

    tcp::socket socket;
    boost::beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    http::response<http::string_body> response;
};

class Listener final : public LoopbackRedirect {
public:
    Listener() { accept(); }

    std::string address() const override { return origin_ + "/"; }

    std::optional<std::string> poll() override
    {
        context_.poll();
        return answer_;
    }

private:
    void accept()
    {
        acceptor_.async_accept([this](ErrorCode error, tcp::socket socket) {
            if (error) {
                // No further connection will be accepted, so an empty answer ends the caller's
                // wait.
                answer_.emplace();
                return;
            }
            read(std::make_shared<Exchange>(std::move(socket)));
            // The next connection is awaited before this one is read, so a slow or silent client
            // does not hold up the others.
            accept();
        });
    }

    void read(const std::shared_ptr<Exchange>& exchange)
    {
        const auto onRead = [this, exchange](ErrorCode error, std::size_t) {
            if (!error)
                reply(exchange);
        };
        http::async_read(exchange->socket, exchange->buffer, exchange->parser, onRead);
    }

    void reply(const std::shared_ptr<Exchange>& exchange)
    {
        const auto& request = exchange->parser.get();
        auto& response = exchange->response;
        // The browser sets the Origin header itself, and a page's script cannot change it, so a
        // post from another site's page does not match.
        const bool isAnswer = request.method() == http::verb::post && request[http::field::origin] == origin_;
        if (request.method() == http::verb::get) {
            response.set(http::field::content_type, "text/html; charset=utf-8");
            response.set(http::field::x_frame_options, "DENY");
            response.body() = PAGE;
        } else if (!isAnswer) {
            response.result(http::status::forbidden);
        }
        response.set(http::field::cache_control, "no-store");
        // Each connection carries one request: the page and its post arrive on separate ones.
        response.keep_alive(false);
        // This sets the content length from the body, so the body must be complete by now.
        response.prepare_payload();

        // The answer ends the server, so it counts only once the browser has had its reply.
        http::async_write(exchange->socket, response, [this, exchange, isAnswer](ErrorCode, std::size_t) {
            // The first answer stays, even if writing its reply failed.
            if (isAnswer && !answer_)
                answer_ = exchange->parser.get().body();
        });
    }

    boost::asio::io_context context_;
    // Port 0 lets the system pick a free one. The acceptor needs the context above it, and origin_
    // below reads the port, so the order of these members matters.
    tcp::acceptor acceptor_{context_, {boost::asio::ip::address_v4::loopback(), 0}};
    std::string origin_ = "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
    std::optional<std::string> answer_;
};

} // namespace

std::unique_ptr<LoopbackRedirect> LoopbackRedirect::open()
{
    try {
        return std::make_unique<Listener>();
    } catch (const boost::system::system_error&) {
        // Opening the port happens while the members are initialized, so its failure arrives as an
        // exception.
        return nullptr;
    }
}

} // namespace glimmora
