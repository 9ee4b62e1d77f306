/*
 * Gathers a tween's settings through chained calls and hands the finished plan to the Tweener when
 * the Tween is destroyed. Each animated property becomes a track, which reads its start value when
 * the tween begins and then shows a share of the way from there. Tracks with the same MemberId
 * compete under Overwrite::Auto, so the names chosen here decide which tweens replace each other.
 * The tracks keep plain pointers and references into the target, and the Tweener stops showing
 * them once the target is gone.
 */
#include "runtime/tween/Tween.h"

namespace glimmora {
namespace {

// Two ways of changing one property replace each other.
const MemberId ALPHA = MemberId::named("alpha");
const MemberId SCALE = MemberId::named("scale");

GlowFilter between(const GlowFilter& from, const GlowFilter& to, double amount)
{
    // The quality is not mixed but is the goal's from the first step.
    return {mixColours(from.colour, to.colour, amount), mix(from.alpha, to.alpha, amount),
            mix(from.blurX, to.blurX, amount),          mix(from.blurY, to.blurY, amount),
            mix(from.strength, to.strength, amount),    to.quality};
}

} // namespace

Tween::Tween(Owner& target, double seconds)
    : target_(target), plan_{.target = &target, .duration = seconds}, overwrite_(Tweener::singleton->defaultOverwrite)
{
}

Tween::~Tween()
{
    // Added here, and not in rounded(), to come last whatever the order of the calls: tracks are
    // shown in order, so x and y are set before they are rounded. They mix from their own stored
    // start values, so the rounding does not build up from frame to frame.
    if (DisplayObject* object = rounded_ ? displayed() : nullptr) {
        const auto snap = [object](double) { object->setPosition(roundHalfUp(object->x()), roundHalfUp(object->y())); };
        plan_.tracks.push_back({MemberId::named("rounded"), [snap] { return snap; }});
    }
    Tweener::singleton->start(std::move(plan_), overwrite_);
}

Tween& Tween::delay(double seconds)
{
    plan_.delay = seconds;
    return *this;
}

Tween& Tween::ease(Ease ease)
{
    plan_.ease = ease;
    return *this;
}

Tween& Tween::overwrite(Overwrite mode)
{
    overwrite_ = mode;
    return *this;
}

Tween& Tween::rounded()
{
    rounded_ = true;
    return *this;
}

Tween& Tween::to(std::string_view name, std::function<double()> get, std::function<void(double)> set, double value)
{
    return number(MemberId::named(name), std::move(get), std::move(set), value);
}

Tween& Tween::colourTo(Rgb& field, Rgb colour)
{
    // The field must live as long as the target, whose life is the only one checked. All colour
    // fields share this name, so under Overwrite::Auto a newer colour tween takes over from one on
    // another field of the same target.
    return track(
        MemberId::named("colour"), [&field] { return field; },
        [&field, colour](Rgb from, double share) { field = mixColours(from, colour, share); });
}

Tween& Tween::x(double x)
{
    return to(&DisplayObject::x, &DisplayObject::setX, x);
}

Tween& Tween::y(double y)
{
    return to(&DisplayObject::y, &DisplayObject::setY, y);
}

Tween& Tween::scale(double scale)
{
    DisplayObject* object = displayed();
    // Only the horizontal scale is read as the start value, for both directions.
    return number(
        SCALE, [=] { return object->scaleX(); }, [=](double value) { object->setScale(value); }, scale);
}

Tween& Tween::scaleAboutCentre(double scale)
{
    DisplayObject* object = displayed();
    const auto set = [=](double value) {
        const Point centre = object->localBounds().centre();
        // Notes where the centre lies now, to move the object back by as much as the scaling
        // shifts it. With the position at 0, the centre at 10 and a scale going from 1 to 2, the
        // centre would land on 20, so the position becomes -10.
        const Point before = object->matrix().apply(centre);
        object->setScale(value);
        const Point place = object->position() + before - object->matrix().apply(centre);
        object->setPosition(place.x, place.y);
    };
    return number(
        SCALE, [=] { return object->scaleX(); }, set, scale);
}

Tween& Tween::alpha(double alpha)
{
    DisplayObject* object = displayed();
    return number(
        ALPHA, [=] { return object->alpha(); }, [=](double value) { object->setAlpha(value); }, alpha);
}

Tween& Tween::fadeTo(double alpha)
{
    DisplayObject* object = displayed();
    const auto set = [=](double value) {
        object->setAlpha(value);
        // The goal counts as well, because a fade-in can begin with a value of 0. A fade to 0
        // stays visible until the value gets there.
        object->setVisible(value > 0 || alpha > 0);
    };
    return number(
        ALPHA, [=] { return object->alpha(); }, set, alpha);
}

Tween& Tween::tint(Rgb colour)
{
    return colorTransform(ColorTransform::tint(colour));
}

Tween& Tween::removeTint()
{
    return colorTransform({});
}

Tween& Tween::glow(const GlowFilter& glow)
{
    return changeGlow([glow](const GlowFilter&) { return glow; });
}

Tween& Tween::glowAlpha(double alpha)
{
    // Builds the goal from the start glow, so the other values are mixed between equals and stay
    // still.
    return changeGlow([alpha](GlowFilter glow) {
        glow.alpha = alpha;
        return glow;
    });
}

Tween& Tween::number(MemberId property, std::function<double()> get, std::function<void(double)> set, double value)
{
    return track(property, std::move(get),
                 [set = std::move(set), value](double from, double share) { set(mix(from, value, share)); });
}

Tween& Tween::colorTransform(const ColorTransform& transform)
{
    DisplayObject* object = displayed();
    return track(
        MemberId::named("colorTransform"), [=] { return object->colorTransform(); },
        [=](const ColorTransform& from, double share) {
            object->setColorTransform(ColorTransform::between(from, transform, share));
        });
}

Tween& Tween::changeGlow(std::function<GlowFilter(GlowFilter)> goal)
{
    DisplayObject* object = displayed();
    return track(
        MemberId::named("glow"), [=] { return object->glow(); },
        [=](const GlowFilter& from, double share) { object->setGlow(between(from, goal(from), share)); });
}

DisplayObject* Tween::displayed() const
{
    // Casting a reference throws std::bad_cast for a target that is no display object, so callers
    // need no null check.
    return &dynamic_cast<DisplayObject&>(target_);
}

void stopTweensOf(const Owner& target)
{
    // This only marks the tweens as over, and the next advance removes them, so a handler may call
    // it while tweens are being stepped.
    Tweener::singleton->stopTweensOf(target);
}

} // namespace glimmora
