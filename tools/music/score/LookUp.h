#pragma once

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <string>

namespace glimmora::tools {

template <class Value>
using Named = std::map<std::string, Value, std::less<>>;

/// The entry of that name. Throws, saying which `kind` of thing is missing, when there is none.
template <class Value>
const Value& lookUp(const Named<Value>& table, std::string_view name, std::string_view kind)
{
    const auto entry = table.find(name);
    if (entry == table.end())
        throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    return entry->second;
}

} // namespace glimmora::tools
