#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

/// Describes a tween, which starts at the end of the statement and ends with its target:
///
///     tween(*container_, FADE).fadeTo(1).ease(linear).delay(delay).then(this, &Confirmation::animatedIn);
///
/// Start values are read when the delay is over. Without duration or delay it is done before the statement is.
class Tween {
public:
    Tween(Owner& target, double seconds);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    Tween& delay(double seconds);
    /// Quadratic ease-out unless this is called.
    Tween& ease(Ease ease);
    Tween& overwrite(Overwrite mode);

    template <class T, class Handler>
    Tween& then(T* owner, Handler handler)
    {
        plan_.onComplete = {owner, std::move(handler)};
        return *this;
    }

    template <class T, class Handler>
    Tween& onUpdate(T* owner, Handler handler)
    {
        plan_.onUpdate = {owner, std::move(handler)};
        return *this;
    }

    /// A real field of the target: `to(&Renderer::userColour, 0.5)`.
    template <class T>
    Tween& to(double T::*field, double value)
    {
        T* object = &dynamic_cast<T&>(target_);
        return number(
            MemberId::of(field), [=] { return object->*field; }, [=](double v) { object->*field = v; }, value);
    }

    /// A property of the target: `to(&Slider::value, &Slider::setValue, 1)`.
    template <class Getter, class T>
    Tween& to(Getter getter, void (T::*setter)(double), double value)
    {
        T* object = &dynamic_cast<T&>(target_);
        return number(
            MemberId::of(setter), [=] { return (object->*getter)(); }, [=](double v) { (object->*setter)(v); }, value);
    }

    /// Anything else that belongs to the target. The name tells it from the target's other properties.
    Tween& to(std::string_view name, std::function<double()> get, std::function<void(double)> set, double value);
    /// A colour field of the target, with red, green and blue moving separately.
    Tween& colourTo(Rgb& field, Rgb colour);

    // For a display object.
    Tween& x(double x);
    Tween& y(double y);
    Tween& scale(double scale);
    /// Scales it about the centre of its bounds, and not about its origin.
    Tween& scaleAboutCentre(double scale);
    Tween& alpha(double alpha);
    /// Tweens the alpha; the object is visible from the start of a fade-in, and invisible once it has reached 0.
    Tween& fadeTo(double alpha);
    Tween& tint(Rgb colour);
    Tween& removeTint();
    /// Tweens the glow's colour, alpha, blur and strength. `glowAlpha` leaves all but the alpha as they are.
    Tween& glow(const GlowFilter& glow);
    Tween& glowAlpha(double alpha);
    /// Keeps the positions that `x` and `y` pass through on whole units.
    Tween& rounded();

private:
    /// `read` gives the start value, and `show` is given that and the share of the way.
    template <class Read, class Show>
    Tween& track(MemberId property, Read read, Show show)
    {
        const auto begin = [read, show] { return [from = read(), show](double share) { show(from, share); }; };
        plan_.tracks.push_back({property, begin});
        return *this;
    }

    Tween& number(MemberId property, std::function<double()> get, std::function<void(double)> set, double value);
    Tween& colorTransform(const ColorTransform& transform);
    Tween& changeGlow(std::function<GlowFilter(GlowFilter)> goal);
    DisplayObject* displayed() const;

    Owner& target_;
    TweenPlan plan_;
    Overwrite overwrite_;
    bool rounded_ = false;
};

inline Tween tween(Owner& target, double seconds)
{
    return {target, seconds};
}

/// Stops the target's tweens where they are, waiting ones included. Their completions never run.
void stopTweensOf(const Owner& target);

} // namespace glimmora
