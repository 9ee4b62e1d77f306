/*
 * Turns plain text or simple markup into a list of characters with optional colours, and such a
 * list back into UTF-8. Markup is eaten piece by piece: readPiece takes a tag, an entity or a run
 * of text, and the top of colours_ colours what is added. Invalid bytes and impossible codes
 * become REPLACEMENT, so the codes made here can be encoded without checks.
 */
#include "runtime/text/StyledText.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace glimmora {
namespace {

constexpr auto NOWHERE = std::string_view::npos;
constexpr char32_t REPLACEMENT = 0xFFFD;

constexpr std::array<std::pair<std::string_view, char32_t>, 6> ENTITIES{
    {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}}};

void append(StyledText& to, std::string_view text, std::optional<Rgb> colour)
{
    char32_t previous = 0;
    for (auto at = text.begin(); at != text.end();) {
        std::uint32_t code = REPLACEMENT;
        // No character is longer than 4 bytes, so looking that far tells whether the next one is
        // whole, without scanning the rest each time.
        const auto invalid = utf8::find_invalid(at, at + std::min<std::ptrdiff_t>(text.end() - at, 4));
        if (invalid == at)
            ++at;
        else
            code = utf8::unchecked::next(at);
        // CR LF gives one line break, because the CR has already been turned into one.
        if (code != '\n' || previous != '\r')
            to.push_back({code == '\r' ? U'\n' : char32_t{code}, colour});
        previous = code;
    }
}

/// Reads the digits that the text begins with.
std::optional<std::uint32_t> number(std::string_view text, int base)
{
    std::uint32_t value = 0;
    // Reading stops at the first other character. No digits, or a value beyond 32 bits, gives
    // none.
    const bool read = std::from_chars(text.data(), text.data() + text.size(), value, base).ec == std::errc{};
    return read ? std::optional(value) : std::nullopt;
}

std::optional<char32_t> entity(std::string_view name)
{
    for (const auto& known : ENTITIES)
        if (known.first == name)
            return known.second;
    if (!name.starts_with('#'))
        return std::nullopt;
    const auto code = name.starts_with("#x") ? number(name.substr(2), 16) : number(name.substr(1), 10);
    if (!code)
        return std::nullopt;
    const bool surrogate = *code >= 0xD800 && *code <= 0xDFFF;
    return surrogate || *code > 0x10FFFF ? REPLACEMENT : char32_t{*code};
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::optional<Rgb> colourAttribute(std::string_view tag)
{
    // Without the word "color" the search for the hash starts at npos and finds nothing.
    const std::size_t hash = tag.find('#', tag.find("color"));
    const auto colour = hash == NOWHERE ? std::nullopt : number(tag.substr(hash + 1), 16);
    return colour ? std::optional(*colour & WHITE) : std::nullopt;
}

class MarkupReader {
public:
    StyledText read(std::string_view html)
    {
        while (!html.empty())
            html.remove_prefix(readPiece(html));
        return std::move(text_);
    }

private:
    /// Reads the tag, entity or run of text that `html` begins with, and returns its length.
    std::size_t readPiece(std::string_view html)
    {
        // Counts the ampersand and the semicolon: &#x10ffff; has just 10 characters.
        constexpr std::size_t LONGEST_ENTITY = 10;
        // An opening bracket that is never closed falls through and is read as text.
        if (const std::size_t end = html[0] == '<' ? html.find('>') : NOWHERE; end != NOWHERE) {
            readTag(lowerCase(html.substr(1, end - 1)));
            return end + 1;
        }
        if (const std::size_t end = html[0] == '&' ? html.substr(0, LONGEST_ENTITY).find(';') : NOWHERE; end != NOWHERE)
            if (const auto code = entity(html.substr(1, end - 1))) {
                text_.push_back({*code, colours_.back()});
                return end + 1;
            }
        // Searching from 1 takes in a stray bracket or ampersand at the front, so the run is never
        // empty and the loop in read moves on.
        const std::string_view run = html.substr(0, html.find_first_of("<&", 1));
        append(text_, run, colours_.back());
        return run.size();
    }

    void readTag(std::string_view tag)
    {
        // Starting at 1 keeps the slash of "/font", while "br/" gives "br".
        const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n/", 1));
        if (name == "font") {
            const auto colour = colourAttribute(tag);
            // A font tag without a colour repeats the current one, so that its closing tag has an
            // entry of its own to pop.
            colours_.push_back(colour ? colour : colours_.back());
        } else if (name == "/font" && colours_.size() > 1) {
            // The lowest entry stays however many closing tags come, so colours_.back() is there
            // to be read.
            colours_.pop_back();
        } else if (name == "br" || (name == "p" && !text_.empty())) {
            text_.push_back({'\n', colours_.back()});
        }
    }

    StyledText text_;
    std::vector<std::optional<Rgb>> colours_{std::nullopt};
};

} // namespace

StyledText fromPlainText(std::string_view text)
{
    StyledText styled;
    append(styled, text, std::nullopt);
    return styled;
}

StyledText fromMarkup(std::string_view html)
{
    return MarkupReader().read(html);
}

std::string toPlainText(const StyledText& text, std::size_t begin, std::size_t end)
{
    std::string plain;
    // Positions count characters, not bytes. An end past the text is cut to its length, and a
    // begin at or past the end gives an empty string.
    for (std::size_t i = begin; i < std::min(end, text.size()); ++i)
        utf8::unchecked::append(text[i].code, std::back_inserter(plain));
    return plain;
}

} // namespace glimmora
