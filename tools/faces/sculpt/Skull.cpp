/*
 * Fits an average head to one build and answers how far a place lies inside its outline and how
 * high the skin is there. The constructor stretches outline and landmarks alike, then solves once
 * for the weights of a thin-plate spline. After that height only sums the spline and uses inset to
 * roll the skin back at the edge. The outline covers just the right half, and both queries treat
 * the left as its mirror image.
 */
#include "faces/sculpt/Skull.h"

// The self-checks of uBLAS would bring its default storage back in.
#define BOOST_UBLAS_NDEBUG
#include <boost/numeric/ublas/lu.hpp>

#include <limits>
#include <stdexcept>

namespace glimmora::tools {
namespace {

namespace ublas = boost::numeric::ublas;

constexpr int OUTLINE_SEGMENTS = 96;
// The width in millimetres of the band inside the outline where the skin turns away, and also how
// far it drops there.
constexpr float EDGE_RADIUS = 11;
/// Lets the skin pass near the landmarks rather than through them, so that they leave no dimples.
constexpr double SLACK = 60;

/// The thin-plate spline's kernel, for a landmark and its mirror image together.
double influence(vec2 landmark, vec2 place)
{
    const auto kernel = [](glm::dvec2 offset) {
        const double squared = glm::dot(offset, offset);
        // This is r² log r, written with the squared distance to save a root. At r = 0 the
        // logarithm has no value, but the product tends to 0.
        return squared > 0 ? 0.5 * squared * std::log(squared) : 0;
    };
    return kernel(place - landmark) + kernel(place - landmark * vec2(-1, 1));
}

// Solves for one weight per landmark, a constant and a slope along y. There is no slope along x,
// since it would break the symmetry of the head.
std::vector<double> fitSpline(const std::vector<vec2>& places, const std::vector<vec3>& landmarks)
{
    const std::size_t count = places.size(), size = count + 2;
    // The default storage of uBLAS does not compile as C++20.
    ublas::matrix<double, ublas::row_major, std::vector<double>> system(size, size, 0);
    ublas::vector<double, std::vector<double>> values(size, 0);
    for (std::size_t i = 0; i < count; ++i) {
        // Slack on the diagonal lets the surface miss landmark i by SLACK times its weight: a
        // weight of 0.01 leaves it 0.6 mm low.
        for (std::size_t j = 0; j < count; ++j)
            system(i, j) = influence(places[j], places[i]) + (i == j ? SLACK : 0);
        // The last two rows demand that the weights, and the weights times y, add up to 0. Without
        // them the system would have more unknowns than equations.
        system(i, count) = system(count, i) = 1;
        system(i, count + 1) = system(count + 1, i) = places[i].y;
        values(i) = landmarks[i].z;
    }
    ublas::permutation_matrix<std::size_t, std::vector<std::size_t>> pivots(size);
    // The matrix is singular when, for instance, all landmarks share one y, as constant and slope
    // then cannot be told apart.
    if (ublas::lu_factorize(system, pivots) != 0)
        throw std::runtime_error("the landmarks do not define a surface");
    // The solution overwrites values, in the order that height relies on.
    ublas::lu_substitute(system, pivots, values);
    return {values.begin(), values.end()};
}

} // namespace

Skull::Skull(const Anatomy& anatomy, const Build& build)
{
    const Curve width = curveThrough(build.widths);
    // The width factor is looked up at the unstretched y, and the jaw factor applies only below
    // the eyes. With factors 1.1 and 1.05, (60, -80) becomes (66, -84).
    const auto stretched = [&](vec2 place) { return place * vec2(width(place.y), place.y < 0 ? build.jawLength : 1); };
    for (int i = 0; i <= OUTLINE_SEGMENTS; ++i)
        outline_.push_back(stretched(alongPath(anatomy.outline, static_cast<float>(i) / OUTLINE_SEGMENTS)));
    for (const vec3& landmark : anatomy.landmarks)
        landmarks_.push_back(stretched(landmark));
    // Places are stretched but heights are not, so a wider face is no deeper.
    weights_ = fitSpline(landmarks_, anatomy.landmarks);
}

float Skull::inset(vec2 place) const
{
    place.x = std::abs(place.x);
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 1; i < outline_.size(); ++i) {
        const vec2 edge = outline_[i] - outline_[i - 1], offset = place - outline_[i - 1];
        const float along = glm::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.f, 1.f);
        nearest = std::min(nearest, glm::distance(offset, edge * along));
        // Counts the edges crossed by a ray to the right; an odd number means inside. Testing y
        // with the same strict comparison at both ends counts a shared corner once, and rules out
        // level edges before the division by edge.y.
        if ((outline_[i].y > place.y) != (outline_[i - 1].y > place.y) && offset.x < edge.x * offset.y / edge.y)
            inside = !inside;
    }
    return inside ? nearest : -nearest;
}

float Skull::height(vec2 place) const
{
    const std::size_t count = landmarks_.size();
    double sum = weights_[count] + weights_[count + 1] * place.y;
    for (std::size_t i = 0; i < count; ++i)
        sum += weights_[i] * influence(landmarks_[i], place);
    // At 5.5 mm inside, overEdge is 0.5 and the dome 0.866, so the skin drops 1.5 mm. From 11 mm
    // inwards it drops nothing; at the outline and beyond, the full 11.
    const float overEdge = glm::clamp(1 - inset(place) / EDGE_RADIUS, 0.f, 1.f);
    return static_cast<float>(sum) - EDGE_RADIUS * (1 - dome(overEdge));
}

} // namespace glimmora::tools
