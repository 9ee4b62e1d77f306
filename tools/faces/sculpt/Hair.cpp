/*
 * Grows hair in two stages. A comb first paints each lock as tufts of thin strands onto its own
 * sheets of cover and tone, reading the bald head's cover for locks that hang behind it. Those
 * sheets are then blurred and merged into the head's height, tone, gloss and cover. Random draws
 * come from one engine in a fixed order, so the same sitter gets the same hair on every run, and
 * an added or moved draw changes all the hair after it.
 */
#include "faces/sculpt/Hair.h"

#include <numbers>
#include <random>

namespace glimmora::tools {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr float STRANDS_PER_MILLIMETRE = 4;
constexpr float STRAND_OPACITY = 0.55f;
/// Tufts may root this share of the guides early, which breaks up the hairline.
constexpr float HAIRLINE_SCATTER = 0.03f;
constexpr int PATH_POINTS = 64;

/// The height of a full head of hair: a cap over the skull, and a curtain in front of the ears below it.
float hairHeight(vec2 place)
{
    // Below y = 25 only x counts, so the cap goes straight down from there before it gives way to
    // the curtain.
    const vec2 fromCentre(place.x / 86, std::max(place.y - 25, 0.f) / 101);
    const float curtain = 34 * dome(place.x / 98);
    return EAR_PLANE + mix(curtain, 92 * std::pow(dome(glm::length(fromCentre)), 1.3f), ramp(-70, 45, place.y));
}

/// Paints tufts of strands onto sheets of its own.
class Comb {
public:
    Comb(const Head& head, vec3 keyLight)
        : head_(head), halfway_(glm::normalize(glm::normalize(keyLight) + vec3(0, 0, 1)))
    {
    }

    void comb(const Lock& lock, float side)
    {
        for (int tuft = 0; tuft < lock.tufts; ++tuft) {
            const std::vector<vec2> path = tuftPath(lock, side);
            const float tone = lock.tone * between(0.25f, 1.5f);
            // A tuft 3 wide gets 12 strands. Those near its middle are lighter than those at its
            // edges, which makes it look round.
            for (int strand = 0; strand < lock.tuftWidth * STRANDS_PER_MILLIMETRE; ++strand) {
                const float across = between(-1, 1);
                const float rounded = mix(1.25f, 0.3f, square(across));
                paintStrand(path, across * lock.tuftWidth / 2, tone * rounded * between(0.6f, 1.4f), lock.behind);
            }
        }
    }

    Sheet cover;
    // Both sheets are mixed with the same opacity, which keeps them in step: a strand of tone 0.8
    // at opacity 0.5 over nothing leaves cover 0.5 and tone 0.4.
    Sheet tone; ///< multiplied by the cover

private:
    /// The standard distributions differ between libraries; the engine does not.
    float between(float low, float high) { return mix(low, high, static_cast<float>(random_()) / random_.max()); }

    // Joins the guides' points at equal progress into a rung and follows one share across all the
    // rungs. A tuft of length 0.6 starts no later than 0.4, so it ends within the guides.
    std::vector<vec2> tuftPath(const Lock& lock, float side)
    {
        const float across = between(0, 1), start = between(-HAIRLINE_SCATTER, 1 - lock.length);
        // Full-length tufts take their phase mostly from their place across the lock, so
        // neighbours wave together. Shorter ones curl independently.
        const float phase = lock.length < 1 ? between(0, FULL_TURN) : 4 * across + between(0, 1);
        // The braces matter: they fix the order of the two draws, which parentheses would leave to
        // the compiler.
        const vec2 stray{between(-lock.stray, lock.stray), between(-lock.stray, lock.stray)};
        std::vector<vec2> path;
        for (int i = 0; i < PATH_POINTS; ++i) {
            const float t = i / (PATH_POINTS - 1.f), angle = phase + FULL_TURN * lock.turns * t;
            std::vector<vec2> rung;
            for (const auto& guide : lock.guides)
                rung.push_back(alongPath(guide, start + lock.length * t));
            const vec2 wave = lock.curl * ramp(-0.2f, 0.4f, t) * vec2(std::cos(angle), std::sin(angle));
            // Mirroring comes last and so turns stray and wave too. The other side still makes its
            // own draws and is no exact copy.
            path.push_back((alongPath(rung, across) + stray * t + wave) * vec2(side, 1));
        }
        return path;
    }

    /// A strand shines where it runs square to the direction halfway between the lamp and the viewer.
    float sheen(vec2 from, vec2 to) const
    {
        // The small term keeps the vector from being zero when two points coincide, which
        // normalize could not handle.
        const vec3 tangent = glm::normalize(vec3(to - from, hairHeight(to) - hairHeight(from) + 1e-4f));
        return 0.3f + 2 * bell(glm::dot(tangent, halfway_), 0.2f);
    }

    void paintStrand(const std::vector<vec2>& path, float offset, float strandTone, bool behind)
    {
        const float root = between(0, 0.04f), tip = between(0.8f, 1);
        for (int i = 1; i < PATH_POINTS; ++i) {
            const vec2 along = path[i] - path[i - 1];
            const float length = glm::length(along) + 1e-4f;
            const float t = static_cast<float>(i) / PATH_POINTS;
            // Strands close in on the tuft's middle line, down to about 0.4 of their offset at the
            // tip.
            const vec2 aside = vec2(-along.y, along.x) / length * offset * (1 - 0.6f * t * t);
            const float lit = strandTone * sheen(path[i - 1], path[i]) * mix(0.5f, 1.f, ramp(0, 0.2f, t));
            const int dabs = static_cast<int>(length / Sheet::STEP) + 1;
            // Scaled so that the number of dabs does not change the strand's strength: a piece 2.5
            // steps long takes 3 dabs, each at 0.83 of the opacity.
            const float opacity = STRAND_OPACITY * ramp(root, root + 0.05f, t) * ramp(tip, tip - 0.15f, t) * length /
                                  (dabs * Sheet::STEP);
            for (int dab = 0; dab < dabs; ++dab) {
                const vec2 place = path[i - 1] + aside + along * (static_cast<float>(dab) / dabs);
                const float shown = behind ? opacity * (1 - head_.cover(place)) : opacity;
                cover.cell(place) = mix(cover.cell(place), 1.f, shown);
                tone.cell(place) = mix(tone.cell(place), lit, shown);
            }
        }
    }

    const Head& head_;
    vec3 halfway_;
    std::mt19937 random_;
};

} // namespace

void growHair(Head& head, const Sitter& sitter)
{
    Comb comb(head, sitter.keyLight);
    for (const Lock& lock : sitter.hair) {
        comb.comb(lock, 1);
        if (lock.mirrored)
            comb.comb(lock, -1);
    }

    const Sheet cover = comb.cover.blurred(0.3f), tone = comb.tone.blurred(0.3f), mass = comb.cover.blurred(2.5f);
    Sheet::forEachPlace([&](vec2 place) {
        const float hair = cover(place), skin = head.cover(place) * (1 - hair);
        const float under = head.height.cell(place);
        // Beside the head a trace of hair is enough to take the hair's height. Over the head it
        // needs a dense mass, so thin strands do not lift the skin.
        const float body = mix(ramp(0, 0.05f, mass(place)), ramp(0.3f, 1, mass(place)), head.cover(place));
        head.height.cell(place) = mix(under, smoothMax(under + 2, hairHeight(place), 6), body);
        // The strands' tone already carries its cover, so only the skin's is weighted here. The
        // sum is divided by the joint cover, with a floor for places that have neither.
        head.tone.cell(place) =
            (head.tone.cell(place) * skin * (1 - 0.5f * mass(place)) + tone(place)) / std::max(skin + hair, 1e-3f);
        head.gloss.cell(place) *= 1 - hair;
        head.hair.cell(place) = hair;
    });
    // Waits for a pass of its own because the one above still reads the bald head's cover.
    Sheet::forEachPlace([&](vec2 place) { head.cover.cell(place) = mix(head.cover.cell(place), 1.f, cover(place)); });
}

} // namespace glimmora::tools
