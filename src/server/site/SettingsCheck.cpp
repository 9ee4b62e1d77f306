#include "server/site/SettingsCheck.h"

#include <rapidxml/rapidxml.hpp>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <string_view>

namespace glimmora::server {
namespace {

/// The parser recurses without limit, and no document is deeper than it has tags. A layer takes four.
constexpr std::ptrdiff_t MAX_TAGS = 5000;

} // namespace

bool isSettingsDocument(std::string text)
{
    if (std::count(text.begin(), text.end(), '<') > MAX_TAGS || text.find('\0') != std::string::npos ||
        !utf8::is_valid(text.begin(), text.end()))
        return false;

    rapidxml::xml_document<> document;
    try {
        document.parse<rapidxml::parse_validate_closing_tags>(text.data());
    } catch (const rapidxml::parse_error&) {
        return false;
    }
    const auto* root = document.first_node();
    return root && !root->next_sibling() && std::string_view(root->name()) == "SettingsData" &&
           root->first_node("PresetData");
}

} // namespace glimmora::server
