#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/tween/Tweener.h"
#include "toolkit/animation/AnimationEvent.h"
#include "toolkit/animation/EasingNode.h"
#include "toolkit/animation/LinearMapNode.h"

#include <limits>

namespace glimmora {

/// A sprite driven by one value from 0 to 1. It shapes that value with a ramp and an easing curve and hands the result
/// to its children of the same kind, so one tween plays a whole tree of timelines. It sends AnimationEvents.
class AnimatedSprite : public Sprite {
public:
    static constexpr std::string_view ANIMATION_STATE_HIDDEN = "hidden", ANIMATION_STATE_ANIMATING_IN = "animating in",
                                      ANIMATION_STATE_ANIMATING_OUT = "animating out",
                                      ANIMATION_STATE_VISIBLE = "visible";
    /// As a duration: the sprite's own for that direction.
    static constexpr double DEFAULT = std::numeric_limits<double>::quiet_NaN();

    explicit AnimatedSprite(Overwrite overwriteMode = Overwrite::All);

    /// The value after ramp and curve.
    double easedAnimationValue = 0;
    /// The ramps: the second serves while the sprite animates out, and the first at all other times.
    const std::shared_ptr<LinearMapNode> graphLinearIn = std::make_shared<LinearMapNode>();
    const std::shared_ptr<LinearMapNode> graphLinearOut = std::make_shared<LinearMapNode>();

    /// The duration is that of the whole way, of which only the remaining share is run.
    virtual void animateIn(double duration = DEFAULT, double delay = 0);
    virtual void animateOut(double duration = DEFAULT, double delay = 0);

    double animationValue() const { return animationValue_; }
    /// A change that leaves the eased value as it is, as within a ramp's lead or tail, sends no event.
    void setAnimationValue(double value);
    double easeAnimationValue() const { return course().graphEased.remap(animationValue_); }

    const std::string& animationState() const { return animationState_; }
    /// The two animating states are passed down to the children that follow in that direction.
    void setAnimationState(std::string_view state);

    double defaultDuration() const { return defaultInDuration(); }
    double defaultInDuration() const { return in_.duration; }
    double defaultOutDuration() const { return out_.duration; }
    void setDefaultDuration(double seconds) { in_.duration = out_.duration = seconds; }
    void setDefaultInDuration(double seconds) { in_.duration = seconds; }
    void setDefaultOutDuration(double seconds) { out_.duration = seconds; }

    /// Still for `lead` seconds, moving for `ramp` and at rest for `tail`; their sum becomes the default duration.
    /// `deep` gives the same to the children that follow. Throws for a sum of 0.
    void setRampAnimation(double lead, double ramp, double tail = 0, bool deep = false);
    void setRampAnimationIn(double lead, double ramp, double tail = 0, bool deep = false);
    void setRampAnimationOut(double lead, double ramp, double tail = 0, bool deep = false);

    /// Of the tweens of the value itself; linear at first.
    void setAnimationValueEasing(Ease ease) { animationValueEasing_ = ease; }
    /// These take the name of an EasingKernel.
    void setEasing(std::string_view name);
    void setEasingIn(std::string_view name) { graphEasedIn_.setEasing(name); }
    void setEasingOut(std::string_view name) { graphEasedOut_.setEasing(name); }

    /// Who follows this sprite. Its children of this class do so in both directions from the moment they are added.
    /// A sprite that this one already follows, or this one itself, is not taken: the two would drive each other
    /// forever.
    void includeChildInAnimate(AnimatedSprite& child);
    void includeChildInAnimateIn(AnimatedSprite& child) { include(animatedInChildren_, child); }
    void includeChildInAnimateOut(AnimatedSprite& child) { include(animatedOutChildren_, child); }
    void excludeChildFromAnimate(AnimatedSprite& child);
    void excludeChildFromAnimateIn(AnimatedSprite& child) { animatedInChildren_.exclude(child); }
    void excludeChildFromAnimateOut(AnimatedSprite& child) { animatedOutChildren_.exclude(child); }
    /// Follows the grandparent in place of the parent, if both are of this class.
    void passControlUpToParent();

    void childToFront(DisplayObject& child);
    /// Lets the sprite's present bounds, and that much round them, take the pointer.
    void createGraphicHitAreaRectangle(double margin = 10);

protected:
    virtual void onAnimateInStart();
    virtual void onAnimateOutStart();
    virtual void onAnimatedIn();
    virtual void onAnimatedOut();
    /// Hands the eased value to the followers. An override shows the value, and calls this.
    virtual void onEasedAnimationValueChange();

    EasingNode graphEasedIn_{graphLinearIn};
    EasingNode graphEasedOut_{graphLinearOut};

private:
    /// The sprites that follow this one in one direction, each once. It does not keep them alive.
    class Followers {
    public:
        void include(AnimatedSprite& child);
        void exclude(AnimatedSprite& child);
        /// A copy, for the followers' listeners may change the list.
        std::vector<std::shared_ptr<AnimatedSprite>> living() const;

    private:
        std::vector<std::weak_ptr<AnimatedSprite>> children_;
    };

    /// What belongs to one of the two directions.
    struct Course {
        LinearMapNode& graphLinear;
        const EasingNode& graphEased;
        const Followers& followers;
        double duration = 0.5;
    };

    void include(Followers& followers, AnimatedSprite& child);
    /// Whether this sprite is the leader, or follows it by way of any number of others.
    bool isLedBy(const AnimatedSprite& leader) const;
    const Course& course() const { return animationState_ == ANIMATION_STATE_ANIMATING_OUT ? out_ : in_; }
    void setRamp(Course AnimatedSprite::*course, double lead, double ramp, double tail, bool deep);
    void runTo(double goal, double duration, double delay);
    void announce(std::string_view state, AnimationEvent::Type type);

    Followers animatedInChildren_;
    Followers animatedOutChildren_;
    Course in_{*graphLinearIn, graphEasedIn_, animatedInChildren_};
    Course out_{*graphLinearOut, graphEasedOut_, animatedOutChildren_};
    std::string animationState_{ANIMATION_STATE_HIDDEN};
    double animationValue_ = 0;
    bool directionForward_ = true;
    Ease animationValueEasing_ = linear;
    Overwrite tweenOverwriteMode_;
};

} // namespace glimmora
