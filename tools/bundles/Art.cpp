/*
 * Turns a drawing or a finished picture into a symbol whose content is the bytes of an image file.
 * For a drawing, the root element supplies the placement and options, an external converter writes
 * a PNG, and a quality setting has that PNG encoded again as a JPEG. A picture file is only
 * measured and read. Failures leave as exceptions, which the caller can label with the file's
 * name.
 */
#include "bundles/Art.h"

#include "common/Files.h"
#include "common/Image.h"

#include <rapidxml/rapidxml.hpp>
#include <spawn.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace glimmora::tools {
namespace {

namespace fs = std::filesystem;
using bundle_format::Kind;
using bundle_format::Placement;

constexpr float DEFAULT_DENSITY = 2;

// Only a missing attribute gives the fallback. One that does not start with a number makes
// `std::stof` throw.
float numberOf(const rapidxml::xml_node<>& element, const char* name, float fallback)
{
    const auto* attribute = element.first_attribute(name);
    return attribute ? std::stof(attribute->value()) : fallback;
}

Placement placementOf(const rapidxml::xml_node<>& root)
{
    const auto* viewBox = root.first_attribute("viewBox");
    std::istringstream numbers(viewBox ? viewBox->value() : "");
    Placement placement{.spin = numberOf(root, "data-spin", 0)};
    // A missing viewBox reads as empty text and fails here too. The numbers must be parted by
    // spaces: "0,0,24,24" stops at the first comma.
    if (!(numbers >> placement.left >> placement.top >> placement.width >> placement.height)) {
        throw std::runtime_error("the drawing needs a viewBox of four numbers");
    }
    return placement;
}

void rasterise(const fs::path& drawing, const fs::path& picture, long width, long height)
{
    std::vector<std::string> words = {RSVG_CONVERT, "--width=" + std::to_string(width),
                                      "--height=" + std::to_string(height), "--output=" + picture.string(), drawing};
    // These pointers lead into `words`, which must stay unchanged until the spawn. The list ends
    // with a null pointer, as `posix_spawn` requires.
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // No shell is involved, so spaces in a path need no quoting. A non-zero status covers both a
    // failing exit code and death by a signal.
    if (posix_spawn(&child, RSVG_CONVERT, nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("rsvg-convert could not draw it");
    }
}

Image loadOpaque(const fs::path& picture)
{
    constexpr int CHANNELS = 3;
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(picture.c_str(), &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!pixels) {
        throw std::runtime_error(stbi_failure_reason());
    }
    // The constructor joins its threads before it returns, so `pixels` outlives every call of this
    // function.
    return Image(width, height, [&](int x, int y) {
        const stbi_uc* pixel = pixels.get() + (y * width + x) * CHANNELS;
        return glm::vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    });
}

} // namespace

PackedSymbol packDrawing(const fs::path& drawing, const fs::path& workFolder)
{
    // The parser works in place and its nodes point into this text, so the text must be writable
    // and outlive `root`.
    std::string text = readFile(drawing);
    rapidxml::xml_document<> document;
    document.parse<rapidxml::parse_validate_closing_tags>(text.data());
    const auto* root = document.first_node("svg");
    if (!root) {
        throw std::runtime_error("it is not an SVG drawing");
    }

    const Placement placement = placementOf(*root);
    const float density = numberOf(*root, "data-density", DEFAULT_DENSITY);
    fs::create_directories(workFolder);
    fs::path picture = workFolder / drawing.filename().replace_extension(".png");
    // Only the pixel size is rounded: a width of 33.3 at density 2 gives 67 pixels, while the
    // placement keeps 33.3.
    rasterise(drawing, picture, std::lround(placement.width * density), std::lround(placement.height * density));

    // The quality is cut to a whole number, so 0.5 counts as 0 and keeps the PNG.
    if (const int quality = static_cast<int>(numberOf(*root, "data-quality", 0))) {
        const Image opaque = loadOpaque(picture);
        // This changes `picture` itself, so the read below takes the JPEG.
        opaque.save(picture.replace_extension(".jpg"), quality);
    }
    return {Kind::Picture, placement, readFile(picture)};
}

PackedSymbol packPicture(const fs::path& picture)
{
    int width = 0;
    int height = 0;
    if (!stbi_info(picture.c_str(), &width, &height, nullptr)) {
        throw std::runtime_error(stbi_failure_reason());
    }
    return {
        Kind::Picture, {.width = static_cast<float>(width), .height = static_cast<float>(height)}, readFile(picture)};
}

} // namespace glimmora::tools
