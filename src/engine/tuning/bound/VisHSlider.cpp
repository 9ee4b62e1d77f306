/*
 * Spreads one slider value over several targets through onChange, and reads it back from the first
 * alone.
 */
#include "engine/tuning/bound/VisHSlider.h"

#include "engine/tuning/bound/PathAccess.h"

namespace glimmora {
namespace {

constexpr double WIDTH = 400, HEIGHT = 10, STEPS = 1000;

} // namespace

// labelText_ is initialised before path_, so it can still copy the path before that is moved away.
VisHSlider::VisHSlider(Reflected& target, std::string path, double minimum, double maximum, double start,
                       std::optional<std::string> label)
    : labelText_(label.value_or(path)), targets_{&target}, path_(std::move(path)), start_(start)
{
    setRange(minimum, maximum);
    setTick((maximum - minimum) / STEPS);
}

void VisHSlider::setUp()
{
    on(Event::CHANGE, this, &VisHSlider::onChange);
    Slider::setUp();
    setSize(WIDTH, HEIGHT);
    // The handler is registered by now, so a change made here reaches the targets too.
    setValue(start_);
}

void VisHSlider::onChange()
{
    for (Reflected* target : targets_)
        writePath(*target, path_, value());
}

void VisHSlider::updateFromTargets()
{
    if (const auto number = readPath<double>(*targets_.front(), path_))
        setValue(*number);
}

} // namespace glimmora
