/*
 * Turns the bytes of a bundle into symbols in a single pass from front to back. BundleReader moves
 * forward with each read, so the reads must keep the order of the format. Bytes that do not fit it
 * end in a runtime_error, whose text AssetsLoader puts into its message.
 */
#include "engine/assets/Bundle.h"

#include <boost/endian/conversion.hpp>

#include <stdexcept>

namespace glimmora {
namespace {

using bundle_format::Kind;
using bundle_format::Placement;
using bundle_format::SIGNATURE;

/// Takes things off the front of a file, and never more than it holds.
class BundleReader {
public:
    explicit BundleReader(ByteView file) : rest_(file) {}

    bool atEnd() const { return rest_.empty(); }

    ByteView take(std::size_t count)
    {
        if (count > rest_.size())
            throw std::runtime_error("the bundle is cut short");
        const ByteView taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    template <class T = std::uint32_t>
    T number()
    {
        return boost::endian::endian_load<T, sizeof(T), boost::endian::order::big>(take(sizeof(T)).data());
    }

    ByteView block() { return take(number()); }

    float real()
    {
        const auto value = number<float>();
        // NaN would slip through the size test in readSymbol, since NaN <= 0 is false.
        if (!std::isfinite(value))
            throw std::runtime_error("the bundle holds a real that is not finite");
        return value;
    }

private:
    ByteView rest_;
};

Symbol readSymbol(BundleReader& reader)
{
    const std::string name(asText(reader.block()));
    const auto kind = static_cast<Kind>(reader.number());
    // Braces make the five reads run from left to right; as arguments of a function call they
    // could run in any order.
    const Placement placement{reader.real(), reader.real(), reader.real(), reader.real(), reader.real()};
    const ByteView content = reader.block();

    if (kind != Kind::Data && kind != Kind::Picture)
        throw std::runtime_error("the bundle holds a symbol of an unknown kind");
    if (kind == Kind::Picture && (placement.width <= 0 || placement.height <= 0))
        throw std::runtime_error("the bundle holds a picture without a size");
    // The reader only hands out views of the file, so the content is copied for the symbol to
    // keep.
    return {name, kind, placement, Bytes(content.begin(), content.end())};
}

} // namespace

std::vector<Symbol> readBundle(ByteView file)
{
    if (!asText(file).starts_with(SIGNATURE))
        throw std::runtime_error("it is not a bundle");

    BundleReader reader(file.subspan(SIGNATURE.size()));
    std::vector<Symbol> symbols;
    // A count that is too high ends in take's error, and one that is too low in the test for
    // leftover bytes.
    for (std::uint32_t left = reader.number(); left > 0; --left)
        symbols.push_back(readSymbol(reader));
    if (!reader.atEnd())
        throw std::runtime_error("the bundle goes on after its last symbol");
    return symbols;
}

} // namespace glimmora
