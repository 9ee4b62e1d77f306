#include "server/http/HttpServer.h"

#include "server/http/ArrivingBody.h"
#include "server/http/ClientAddress.h"

// Asio 1.74 uses std::exchange without including its header.
// clang-format off
#include <utility>
// clang-format on

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <netinet/tcp.h>
#include <sys/resource.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>

namespace glimmora::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr rlim_t MAX_CONNECTIONS = 10000;
constexpr rlim_t SPARE_DESCRIPTORS = 64; ///< For what the workers open, beside the connections' own.
constexpr int PAGE_WORKERS = 4;
constexpr int UPLOAD_WORKERS = 8;
/// Requests with a body that one address may have under way, from their header to their answer. A user sends one at
/// a time, so this serves a few behind one address, and leaves most of the upload workers to the others.
constexpr unsigned UPLOADS_PER_ADDRESS = 4;
constexpr std::uint32_t MAX_HEADER_BYTES = 16 << 10;
constexpr std::uint64_t MAX_BODY_BYTES = 4 << 20;
constexpr std::size_t PIECE_BYTES = 64 << 10;
constexpr std::size_t FIRST_BYTES = 1 << 10;

constexpr auto HEADER_TIME = 10s; ///< For a whole header, the wait for its first byte included.
constexpr auto KEEP_TIME = 5s;    ///< For the next request on a connection that was kept open.
constexpr auto BODY_TIME = 60s;   ///< For the whole body of a request.
constexpr auto STALL_TIME = 10s;  ///< For any more of that body.
constexpr auto PIECE_TIME = 60s;  ///< For the client to take one piece of a response.
constexpr auto LINGER_TIME = 2s;
constexpr auto ACCEPT_PAUSE = 50ms;
constexpr int ACCEPT_BATCH = 256;

using UnsentBytes = asio::detail::socket_option::integer<IPPROTO_TCP, TCP_NOTSENT_LOWAT>;

const beast::error_code NO_ROOM = make_error_code(boost::system::errc::device_or_resource_busy);

/// What one client address holds.
struct Client {
    unsigned connections = 0;
    unsigned uploads = 0;
};

/// What the connections share. They all run on one thread, and hand anything slow to the workers: requests with a
/// body to some, so that checking uploads never holds up the pages, and the rest to others.
struct Shared {
    const Handler& handler;
    const Limits limits;
    const rlim_t maxConnections;
    asio::thread_pool pageWorkers{PAGE_WORKERS};
    asio::thread_pool uploadWorkers{UPLOAD_WORKERS};
    rlim_t connections = 0;
    std::uint64_t uploadBytes = 0;
    std::map<asio::ip::address, Client> byAddress;
};

/// Raises the limit of open descriptors as far as allowed, and returns how many connections that leaves room for.
rlim_t raiseDescriptorLimit()
{
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return MAX_CONNECTIONS;
    if (limit.rlim_cur < limit.rlim_max) {
        const rlim_t soft = limit.rlim_cur;
        limit.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            limit.rlim_cur = soft;
    }
    // A connection that sends a file holds that file's descriptor too.
    const rlim_t room = limit.rlim_cur > 2 * SPARE_DESCRIPTORS ? (limit.rlim_cur - SPARE_DESCRIPTORS) / 2 : 1;
    return std::min(room, MAX_CONNECTIONS);
}

awaitable<Response> runHandler(const Handler& handler, const Request& request)
{
    try {
        co_return handler(request);
    } catch (const std::exception& error) {
        std::cerr << "glimmora-server: " + std::string(error.what()) + '\n';
    }
    Response failure = Response::text(Status::INTERNAL_ERROR, "The server could not do that.");
    failure.allowAnyOrigin();
    co_return failure;
}

Response refusal(beast::error_code fault)
{
    Response response =
        fault == NO_ROOM || fault == ArrivingBody::NO_MEMORY ? Response::busy()
        : fault == http::error::body_limit   ? Response::text(Status::CONTENT_TOO_LARGE, "The request is too large.")
        : fault == http::error::header_limit ? Response::text(Status::HEADERS_TOO_LARGE, "The header is too large.")
                                             : Response::text(Status::BAD_REQUEST, "The request is malformed.");
    response.allowAnyOrigin();
    return response;
}

std::string headerOf(const Response& response, bool keepAlive)
{
    http::response<http::empty_body> message;
    message.result(static_cast<unsigned>(response.status));
    for (const auto& [name, value] : response.headers)
        message.set(name, value);
    message.set("X-Content-Type-Options", "nosniff");
    message.keep_alive(keepAlive);
    if (response.status != Status::NO_CONTENT && response.status != Status::NOT_MODIFIED)
        message.content_length(response.body.size());
    return (std::ostringstream() << message.base()).str();
}

/// One client. A failure to send throws, which drops the connection.
class Connection {
public:
    Connection(tcp::socket socket, const asio::ip::address& client, Shared& shared)
        : stream_(std::move(socket)), clientAddress_(client), shared_(shared), client_(shared.byAddress[client])
    {
        ++shared_.connections;
        ++client_.connections;
    }
    ~Connection()
    {
        releaseRoom();
        --shared_.connections;
        if (--client_.connections == 0)
            shared_.byAddress.erase(clientAddress_);
    }

    static awaitable<void> run(std::unique_ptr<Connection> self)
    {
        self->stream_.socket().set_option(tcp::no_delay(true));
        // The system would otherwise buffer megabytes for a client that takes nothing.
        self->stream_.socket().set_option(UnsentBytes(PIECE_BYTES));
        while (self->keepAlive_)
            co_await self->exchange();
        co_await self->linger();
    }

private:
    awaitable<void> exchange()
    {
        Request request;
        const beast::error_code fault = co_await receive(request);
        keepAlive_ = keepAlive_ && !fault;
        if (fault == http::error::end_of_stream || fault == beast::error::timeout) {
            releaseRoom();
            co_return;
        }

        Response response;
        if (fault)
            response = refusal(fault);
        else
            response = co_await asio::co_spawn(claimed_ > 0 ? shared_.uploadWorkers : shared_.pageWorkers,
                                               runHandler(shared_.handler, request), use_awaitable);
        std::string().swap(request.body);
        releaseRoom();

        co_await send(headerOf(response, keepAlive_));
        while (request.method != "HEAD" && response.body.size() > 0)
            co_await send(response.body.take(PIECE_BYTES));
        answered_ = true;
    }

    awaitable<beast::error_code> receive(Request& request)
    {
        http::request_parser<ArrivingBody> parser;
        parser.header_limit(MAX_HEADER_BYTES);
        parser.body_limit(MAX_BODY_BYTES);
        auto& message = parser.get();
        beast::error_code fault;

        if (answered_ && buffer_.size() == 0) {
            // A client that keeps its connection for later costs little while it waits, and not for long.
            buffer_.shrink_to_fit();
            stream_.expires_after(KEEP_TIME);
            buffer_.commit(co_await stream_.async_read_some(buffer_.prepare(FIRST_BYTES),
                                                            asio::redirect_error(use_awaitable, fault)));
            if (fault)
                co_return http::error::end_of_stream;
        }
        stream_.expires_after(HEADER_TIME);
        co_await http::async_read_header(stream_, buffer_, parser, asio::redirect_error(use_awaitable, fault));
        if (fault)
            co_return fault;
        keepAlive_ = message.keep_alive() && message.version() >= 11;
        request.method = std::string(message.method_string());
        for (const auto& field : message)
            request.headers.emplace(boost::to_lower_copy(std::string(field.name_string())), std::string(field.value()));
        if (!request.setTarget(std::string(message.target())))
            co_return http::error::bad_target;
        if (!claimRoom(parser))
            co_return NO_ROOM;

        if (beast::iequals(message[http::field::expect], "100-continue"))
            co_await send("HTTP/1.1 100 Continue\r\n\r\n");
        const auto deadline = std::chrono::steady_clock::now() + BODY_TIME;
        while (!fault && !parser.is_done()) {
            buffer_.reserve(PIECE_BYTES); // Beast reads no more at a time than the buffer has room for.
            stream_.expires_at(std::min(deadline, std::chrono::steady_clock::now() + STALL_TIME));
            co_await http::async_read_some(stream_, buffer_, parser, asio::redirect_error(use_awaitable, fault));
        }
        request.body = std::move(message.body());
        co_return fault;
    }

    /// Takes the room for the body that the header announces, unless its client or all uploads have none left for now.
    bool claimRoom(const http::request_parser<ArrivingBody>& parser)
    {
        if (!parser.chunked() && parser.content_length().value_or(0) == 0)
            return true;
        const std::uint64_t bytes = parser.content_length().value_or(MAX_BODY_BYTES);
        if ((shared_.limits.connectionsPerAddress > 0 && client_.uploads >= UPLOADS_PER_ADDRESS) ||
            bytes > shared_.limits.uploadBytes - shared_.uploadBytes)
            return false;
        ++client_.uploads;
        shared_.uploadBytes += bytes;
        claimed_ = bytes;
        return true;
    }

    void releaseRoom()
    {
        if (claimed_ == 0)
            return;
        --client_.uploads;
        shared_.uploadBytes -= claimed_;
        claimed_ = 0;
    }

    awaitable<void> send(std::string bytes)
    {
        stream_.expires_after(PIECE_TIME);
        co_await asio::async_write(stream_, asio::buffer(bytes), use_awaitable);
    }

    /// Closing with input unread resets the connection, and a client that is still sending would miss its refusal.
    awaitable<void> linger()
    {
        beast::error_code end;
        stream_.socket().shutdown(tcp::socket::shutdown_send, end);
        stream_.expires_after(LINGER_TIME);
        buffer_.clear();
        while (!end)
            co_await stream_.async_read_some(buffer_.prepare(PIECE_BYTES), asio::redirect_error(use_awaitable, end));
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_{PIECE_BYTES};
    const asio::ip::address clientAddress_;
    Shared& shared_;
    Client& client_;
    std::uint64_t claimed_ = 0; ///< Of the room for uploads.
    bool keepAlive_ = true;
    bool answered_ = false;
};

/// Serves a newcomer, unless its address already holds as many connections as one may.
void admit(tcp::socket socket, Shared& shared)
{
    beast::error_code gone;
    const asio::ip::address client = clientOf(socket.remote_endpoint(gone).address());
    const unsigned perAddress = shared.limits.connectionsPerAddress;
    const auto held = shared.byAddress.find(client);
    if (gone || (perAddress > 0 && held != shared.byAddress.end() && held->second.connections >= perAddress))
        return;
    const auto executor = socket.get_executor();
    auto connection = std::make_unique<Connection>(std::move(socket), client, shared);
    asio::co_spawn(executor, Connection::run(std::move(connection)), asio::detached);
}

/// Takes all who wait at each turn, however busy the other connections keep the thread.
awaitable<void> acceptConnections(tcp::acceptor& acceptor, Shared& shared)
{
    acceptor.non_blocking(true);
    acceptor.set_option(asio::socket_base::enable_connection_aborted(true)); // Else accept waits for the next one.
    asio::steady_timer pause(acceptor.get_executor());
    for (;;) {
        beast::error_code fault;
        for (int taken = 0; !fault && taken < ACCEPT_BATCH && shared.connections < shared.maxConnections; ++taken) {
            tcp::socket socket = acceptor.accept(fault);
            if (!fault)
                admit(std::move(socket), shared);
            else if (fault == asio::error::connection_aborted)
                fault = {};
        }
        if (fault == asio::error::would_block || fault == asio::error::try_again) {
            co_await acceptor.async_wait(tcp::acceptor::wait_read, use_awaitable);
        } else if (!fault && shared.connections < shared.maxConnections) {
            co_await asio::post(acceptor.get_executor(), use_awaitable); // The others' turn.
        } else {
            // Full, or out of descriptors: newcomers wait in the system's queue, and nothing spins.
            pause.expires_after(ACCEPT_PAUSE);
            co_await pause.async_wait(use_awaitable);
        }
    }
}

tcp::acceptor listen(asio::io_context& context, const std::string& host, const std::string& port)
{
    try {
        return {context, tcp::resolver(context).resolve(host, port)->endpoint()};
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("Cannot listen on " + host + ", port " + port + ": " + error.code().message());
    }
}

} // namespace

void serveHttp(const std::string& host, std::uint16_t port, const Limits& limits, const Handler& handler,
               const std::function<void(const std::string&)>& onListening)
{
    Shared shared{handler, limits, raiseDescriptorLimit()};
    asio::io_context context;
    tcp::acceptor acceptor = listen(context, host, std::to_string(port));
    asio::co_spawn(context, acceptConnections(acceptor, shared), asio::detached);

    asio::signal_set signals(context, SIGINT, SIGTERM);
    signals.async_wait([&](beast::error_code, int) { context.stop(); });

    onListening((std::ostringstream() << "http://" << acceptor.local_endpoint() << '/').str());
    context.run();
    // The handlers that are under way finish before their requests go.
    shared.uploadWorkers.join();
    shared.pageWorkers.join();
}

} // namespace glimmora::server
