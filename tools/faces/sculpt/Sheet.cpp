/*
 * Stores a grid of reals over the front of a head, filled in parallel and read back by
 * interpolation. Places become cell indices that are clamped to the grid, so reads beyond an edge
 * repeat the edge cell. Filling, and blurring through it, both run on forEachPlace, which returns
 * only when its threads are done.
 */
#include "faces/sculpt/Sheet.h"

#include <algorithm>
#include <thread>

namespace glimmora::tools {
namespace {

// Both ends have a cell, hence one more than the number of steps; the extra half rounds before the
// cast cuts off. 200 / 0.4 + 1.5 gives 501 columns.
constexpr int COLUMNS = static_cast<int>((Sheet::RIGHT - Sheet::LEFT) / Sheet::STEP + 1.5f);
constexpr int ROWS = static_cast<int>((Sheet::TOP - Sheet::BOTTOM) / Sheet::STEP + 1.5f);
const vec2 ORIGIN(Sheet::LEFT, Sheet::BOTTOM);

int indexOf(glm::ivec2 cell)
{
    return std::clamp(cell.y, 0, ROWS - 1) * COLUMNS + std::clamp(cell.x, 0, COLUMNS - 1);
}

glm::ivec2 nearestCell(vec2 place)
{
    return glm::floor((place - ORIGIN) / Sheet::STEP + 0.5f);
}

} // namespace

Sheet::Sheet() : cells_(COLUMNS * ROWS) {}

Sheet::Sheet(const std::function<float(vec2)>& value) : Sheet()
{
    // Each place rounds back to its own cell, so the threads write to separate floats and need no
    // lock.
    forEachPlace([&](vec2 place) { cell(place) = value(place); });
}

void Sheet::forEachPlace(const std::function<void(vec2)>& visit)
{
    // The library may report 0 threads when it cannot tell.
    const int count = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::jthread> workers;
    for (int first = 0; first < count; ++first)
        workers.emplace_back([&visit, first, count] {
            // Rows are dealt out in turn: with 8 workers, the first takes rows 0, 8, 16 and so on.
            // The jthreads join as the vector goes out of scope, which keeps the reference to
            // visit valid.
            for (int row = first; row < ROWS; row += count)
                for (int column = 0; column < COLUMNS; ++column)
                    visit(ORIGIN + vec2(column, row) * STEP);
        });
}

float& Sheet::cell(vec2 place)
{
    return cells_[indexOf(nearestCell(place))];
}

float Sheet::operator()(vec2 place) const
{
    const vec2 exact = (place - ORIGIN) / STEP;
    const glm::ivec2 corner = glm::floor(exact);
    const vec2 part = exact - vec2(corner);
    const auto at = [&](int right, int up) { return cells_[indexOf(corner + glm::ivec2(right, up))]; };
    return mix(mix(at(0, 0), at(1, 0), part.x), mix(at(0, 1), at(1, 1), part.x), part.y);
}

vec2 Sheet::slope(vec2 place) const
{
    // A central difference, one cell to either side. Well beyond an edge both samples are the same
    // edge value, so the slope across that edge is 0.
    const auto rise = [&](vec2 step) { return ((*this)(place + step) - (*this)(place - step)) / (2 * STEP); };
    return {rise({STEP, 0}), rise({0, STEP})};
}

// Blurs along x and then along y, which gives the same result as a square kernel for far fewer
// reads. The deviation must be above 0, as bell divides by it. At 2 mm the reach is 13 cells, so
// each pass reads 27.
Sheet Sheet::blurred(float millimetres) const
{
    const int reach = static_cast<int>(std::ceil(2.5f * millimetres / STEP));
    std::vector<float> weights;
    float total = 0;
    for (int i = -reach; i <= reach; ++i)
        total += weights.emplace_back(bell(i * STEP, millimetres * std::sqrt(2.f)));

    const auto blurAlong = [&](const Sheet& source, glm::ivec2 axis) {
        return Sheet([&](vec2 place) {
            const glm::ivec2 centre = nearestCell(place);
            float sum = 0;
            for (int i = -reach; i <= reach; ++i)
                sum += weights[i + reach] * source.cells_[indexOf(centre + axis * i)];
            // Dividing by the total keeps a level sheet level although the bell is cut off at the
            // reach.
            return sum / total;
        });
    };
    return blurAlong(blurAlong(*this, {1, 0}), {0, 1});
}

} // namespace glimmora::tools
