#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/buffer_traits.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional/optional.hpp>
#include <boost/system/error_code.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <string>

namespace glimmora::server {

/// A request's body, which takes memory as its bytes come: never more than twice what has come, nor more than the
/// announced length. Running out of memory fails only its own request, with `NO_MEMORY`.
struct ArrivingBody {
    using value_type = std::string;

    static inline const boost::system::error_code NO_MEMORY = make_error_code(boost::system::errc::not_enough_memory);

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(boost::beast::http::header<isRequest, Fields>&, std::string& body) : body_(body)
        {
        }

        void init(const boost::optional<std::uint64_t>& length, boost::system::error_code& fault)
        {
            // Without a length, the parser's limit of a body's size is the bound.
            announced_ = length.value_or(std::numeric_limits<std::uint64_t>::max());
            fault = {};
        }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, boost::system::error_code& fault)
        {
            const std::size_t size = body_.size();
            const std::size_t extra = boost::beast::buffer_bytes(buffers);
            try {
                if (size + extra > body_.capacity())
                    body_.reserve(std::max<std::size_t>(size + extra, std::min(2 * body_.capacity(), announced_)));
                body_.resize(size + extra);
            } catch (const std::bad_alloc&) {
                fault = NO_MEMORY;
                return 0;
            }
            boost::asio::buffer_copy(boost::asio::buffer(body_.data() + size, extra), buffers);
            fault = {};
            return extra;
        }

        void finish(boost::system::error_code& fault) { fault = {}; }

    private:
        std::string& body_;
        std::uint64_t announced_ = 0;
    };
};

} // namespace glimmora::server
