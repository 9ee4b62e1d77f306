#pragma once

#include <boost/asio/ip/address.hpp>

namespace glimmora::server {

/// The address by which the server counts what a client holds. An IPv6 client counts by its /64 network, which one
/// host commonly owns whole, and an IPv4 address carried in IPv6 counts as itself.
boost::asio::ip::address clientOf(const boost::asio::ip::address& address);

} // namespace glimmora::server
