// pack-bundle BUNDLE WORK_FOLDER [SYMBOL FILE]...

#include "bundles/Art.h"
#include "bundles/Glyph.h"
#include "common/Files.h"

#include <bit>
#include <iostream>
#include <map>
#include <span>

namespace glimmora::tools {
namespace {

namespace fs = std::filesystem;

// The suffix decides the treatment, and case counts: ".PNG" is packed as plain data. The handler
// round the whole body puts the file's path before any error.
PackedSymbol pack(const fs::path& file, const fs::path& workFolder)
try {
    const fs::path suffix = file.extension();
    if (suffix == ".svg") {
        return packDrawing(file, workFolder);
    }
    if (suffix == ".png" || suffix == ".jpg") {
        return packPicture(file);
    }
    if (suffix == ".glyph") {
        return packGlyph(readFile(file));
    }
    return {.content = readFile(file)};
} catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

// The length comes first, so a reader knows where the block ends: "abc" becomes 0, 0, 0, 3 and
// then its three letters. The size must fit in 32 bits.
void appendBlock(std::string& bytes, std::string_view block)
{
    appendNumber(bytes, static_cast<std::uint32_t>(block.size()));
    bytes += block;
}

// The map is sorted by name, so the order of the arguments does not affect the bytes.
std::string bundleOf(const std::map<std::string, PackedSymbol>& symbols)
{
    std::string bytes(bundle_format::SIGNATURE);
    appendNumber(bytes, static_cast<std::uint32_t>(symbols.size()));
    for (const auto& [name, symbol] : symbols) {
        appendBlock(bytes, name);
        appendNumber(bytes, static_cast<std::uint32_t>(symbol.kind));
        const auto& [left, top, width, height, spin] = symbol.placement;
        for (const float real : {left, top, width, height, spin}) {
            // The bit pattern is stored, so no precision is lost: 1.0 is written as 3F 80 00 00.
            appendNumber(bytes, std::bit_cast<std::uint32_t>(real));
        }
        appendBlock(bytes, symbol.content);
    }
    return bytes;
}

// `pairs` must have an even length, which `main` ensures. Nothing is written until every file has
// been packed, so a failure there leaves an earlier bundle untouched.
void packBundle(const fs::path& bundle, const fs::path& workFolder, std::span<char*> pairs)
{
    std::map<std::string, PackedSymbol> symbols;
    for (; !pairs.empty(); pairs = pairs.subspan(2)) {
        const std::string name = pairs[0];
        if (!symbols.emplace(name, pack(pairs[1], workFolder)).second) {
            throw std::runtime_error("two files define the symbol " + name);
        }
    }
    writeFile(bundle, bundleOf(symbols));
}

} // namespace
} // namespace glimmora::tools

int main(int argc, char** argv)
try {
    // The program, bundle and folder make three, and each pair adds two, so a valid count is odd.
    // No pairs at all gives a bundle without symbols.
    if (argc < 3 || argc % 2 == 0) {
        throw std::runtime_error("usage: pack-bundle BUNDLE WORK_FOLDER [SYMBOL FILE]...");
    }
    glimmora::tools::packBundle(argv[1], argv[2], {argv + 3, argv + argc});
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
