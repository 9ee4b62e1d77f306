/*
 * Checks that an IPv4 address counts as itself, even when mapped into IPv6, and an IPv6 address by
 * its first 64 bits.
 */
#include "server/http/ClientAddress.h"

#include <gtest/gtest.h>

namespace glimmora::server {
namespace {

TEST(ClientAddressTest, CountsAnIpv6ClientByItsNetworkAndAnIpv4OneWhole)
{
    struct Case {
        const char* address;
        const char* client;
    };
    for (const auto& [address, client] : {
             // Four of the eight groups stay and the rest become zero, so ::1 turns into ::, and
             // the scope %1 is dropped.
             Case{"192.0.2.7", "192.0.2.7"},
             Case{"::ffff:192.0.2.7", "192.0.2.7"},
             Case{"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::"},
             Case{"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::"},
             Case{"2001:db8:1:3::1", "2001:db8:1:3::"},
             Case{"::1", "::"},
             Case{"fe80::1%1", "fe80::"},
         }) {
        EXPECT_EQ(clientOf(boost::asio::ip::make_address(address)), boost::asio::ip::make_address(client)) << address;
    }
}

} // namespace
} // namespace glimmora::server
