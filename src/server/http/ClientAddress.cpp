/*
 * Maps a peer's address to the key under which its connections and uploads are counted.
 */
#include "server/http/ClientAddress.h"

#include <algorithm>

namespace glimmora::server {

namespace ip = boost::asio::ip;

ip::address clientOf(const ip::address& address)
{
    if (!address.is_v6())
        return address;
    const ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return ip::make_address_v4(ip::v4_mapped, v6);
    ip::address_v6::bytes_type network = v6.to_bytes();
    // Zeroes the last 8 of the 16 bytes, so two hosts in one /64 compare equal.
    std::fill(network.begin() + network.size() / 2, network.end(), 0);
    return ip::address_v6(network);
}

} // namespace glimmora::server
