#pragma once

#include "platform/Network.h"

#include <nlohmann/json.hpp>

namespace glimmora {

/// The JSON object in a good reply, and the empty object for any other reply.
inline nlohmann::json objectIn(const HttpReply& reply)
{
    auto document = nlohmann::json::parse(asText(reply.body), nullptr, false);
    return reply.ok() && document.is_object() ? std::move(document) : nlohmann::json::object();
}

/// Empty unless `object` is one and has a text of that name.
inline std::string textMember(const nlohmann::json& object, const char* name)
{
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

} // namespace glimmora
