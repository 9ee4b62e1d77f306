#include "foundation/diagnostics/ClassName.h"

#include <charconv>
#include <string_view>

namespace glimmora {

// The whole demangler would add 17 kB to the page. A mangled name gives each of its parts after that part's length,
// as in "N8glimmora6SpriteE", and template arguments begin with an I.
std::string className(const std::type_info& type)
{
    std::string_view name = type.name();
    for (std::string_view rest = name; !rest.empty() && rest.front() != 'I';) {
        std::size_t length = 0;
        const auto digits = std::from_chars(rest.data(), rest.data() + rest.size(), length).ptr - rest.data();
        if (length > 0)
            name = rest.substr(static_cast<std::size_t>(digits), length);
        rest.remove_prefix(length > 0 ? static_cast<std::size_t>(digits) + name.size() : 1);
    }
    return std::string(name);
}

} // namespace glimmora
