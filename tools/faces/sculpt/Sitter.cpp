/*
 * Turns commented JSON files into Anatomy and Sitter values. The file is parsed whole, then the
 * conversion to the return type runs the readers generated by the macros, which call each other
 * for nested structs and the serializer below for glm vectors. The keys are the member names, so
 * renaming a member changes the file format.
 */
#include "faces/sculpt/Sitter.h"

#include "common/Files.h"

#include <nlohmann/json.hpp>

// Must stand before the first conversion of a glm vector. It stores one as a plain array, such as
// [12, -30] for a vec2.
template <glm::length_t LENGTH>
struct nlohmann::adl_serializer<glm::vec<LENGTH, float>> {
    static void from_json(const json& source, glm::vec<LENGTH, float>& vector)
    {
        // A short array throws here; surplus numbers are ignored.
        for (glm::length_t i = 0; i < LENGTH; ++i)
            vector[i] = source.at(i);
    }

    // The macros below generate writing as well as reading, so vectors need both directions.
    static void to_json(json& target, const glm::vec<LENGTH, float>& vector)
    {
        target = std::vector<float>(&vector[0], &vector[0] + LENGTH);
    }
};

namespace glimmora::tools {

// Patch and Lock may leave out keys and then keep the defaults of their structs, such as a tint of
// 1. In the other types a missing key throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Anatomy, outline, landmarks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Patch, centre, radii, tilt, rise, tint)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Build, widths, jawLength, neck, patches)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Eyes, width, opening, lowerLid, tilt, crease, lashes, shadow, iris, gaze)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Brows, line, thickness, tone)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Nose, length, projection, bridge, width)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Mouth, y, width, upperLip, lowerLip, smile, parting, tone, gloss)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Lock, guides, tufts, tuftWidth, length, stray, curl, turns, tone,
                                                mirrored, behind)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Sitter, build, eyes, brows, nose, mouth, hair, beard, gloss, keyLight, particles)

namespace {

nlohmann::json readCommentedJson(const std::filesystem::path& path)
{
    return nlohmann::json::parse(readFile(path), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

} // namespace

Anatomy readAnatomy(const std::filesystem::path& path)
{
    return readCommentedJson(path);
}

Sitter readSitter(const std::filesystem::path& path)
{
    return readCommentedJson(path);
}

} // namespace glimmora::tools
