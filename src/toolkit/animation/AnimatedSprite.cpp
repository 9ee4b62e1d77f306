/*
 * Turns one number from 0 to 1 into a state, events and an eased value, and passes the eased value
 * down a tree of followers. animateIn and animateOut set the state and start a tween, whose steps
 * go through setAnimationValue; that calls the start and end hooks, then
 * onEasedAnimationValueChange, which sets the value of the followers. The state also selects the
 * course, meaning the ramp, curve, duration and followers in use, so it must be set before
 * anything reads course().
 */
#include "toolkit/animation/AnimatedSprite.h"

#include "runtime/display/ChildEvent.h"
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <unordered_set>

namespace glimmora {

AnimatedSprite::AnimatedSprite(Overwrite overwriteMode) : tweenOverwriteMode_(overwriteMode)
{
    // Adding and removing children keeps both follower lists in step with the display list. A
    // child of another class fails the cast and is left alone.
    on(ChildEvent::CHILD_ADDED, this, [this](const ChildEvent& event) {
        if (auto* child = dynamic_cast<AnimatedSprite*>(&event.child))
            includeChildInAnimate(*child);
    });
    on(ChildEvent::CHILD_REMOVED, this, [this](const ChildEvent& event) {
        if (auto* child = dynamic_cast<AnimatedSprite*>(&event.child))
            excludeChildFromAnimate(*child);
    });
}

void AnimatedSprite::animateIn(double duration, double delay)
{
    if (animationState_ == ANIMATION_STATE_VISIBLE)
        return;
    setAnimationState(ANIMATION_STATE_ANIMATING_IN);
    runTo(1, duration, delay);
}

void AnimatedSprite::animateOut(double duration, double delay)
{
    if (animationState_ == ANIMATION_STATE_HIDDEN)
        return;
    // The state comes first, because runTo takes its default duration from course(), which is the
    // way out only in this state. No event is sent yet; that waits for the value to move.
    setAnimationState(ANIMATION_STATE_ANIMATING_OUT);
    runTo(0, duration, delay);
}

void AnimatedSprite::runTo(double goal, double duration, double delay)
{
    // Only the share still to go is run: from 0.75 to 1 with a duration of 2 takes 2 * 0.25 = 0.5
    // seconds.
    const double seconds = (std::isnan(duration) ? course().duration : duration) * std::abs(goal - animationValue_);
    if (seconds == 0) {
        // With no time to run, the goal is set at once and the delay is ignored. A tween still
        // running would move the value away again, so it is stopped first.
        stopTweensOf(*this);
        setAnimationValue(goal);
        return;
    }
    tween(*this, seconds)
        .to(&AnimatedSprite::animationValue, &AnimatedSprite::setAnimationValue, goal)
        .ease(animationValueEasing_)
        .delay(delay)
        .overwrite(tweenOverwriteMode_);
}

void AnimatedSprite::setAnimationValue(double value)
{
    // NaN is unequal even to itself, so it needs a test of its own.
    if (value == animationValue_ || std::isnan(value))
        return;
    const double clamped = std::clamp(value, 0.0, 1.0);
    const double old = std::exchange(animationValue_, clamped);
    // Eased before the hooks run, since they change the state and with it the course. On the last
    // step out the state turns "hidden", and course() would then give the ramp of the way in.
    const double eased = easeAnimationValue();
    if (eased == easedAnimationValue)
        return;

    // A listener may let go of the last reference to this sprite, while the lines below still use
    // its members.
    const Hold alive = Tether(*this).hold();
    // A turn midway is announced as well: going from 0.6 to 0.5 after a rise starts the way out,
    // though the value is at neither end.
    if (const bool up = old < value; std::exchange(directionForward_, up) != up)
        up ? onAnimateInStart() : onAnimateOutStart();
    if (old == 0)
        onAnimateInStart();
    else if (old == 1)
        onAnimateOutStart();

    if (value == 0)
        onAnimatedOut();
    else if (value == 1)
        onAnimatedIn();

    // A listener may have set the value anew, and that later word stands.
    easedAnimationValue = animationValue_ == clamped ? eased : easeAnimationValue();
    onEasedAnimationValueChange();
}

void AnimatedSprite::setAnimationState(std::string_view state)
{
    animationState_ = state;
    // The end states are not passed down, as each follower reaches its own end through its value.
    // The descent stops because include refuses a sprite that would close a circle.
    if (state == ANIMATION_STATE_ANIMATING_IN || state == ANIMATION_STATE_ANIMATING_OUT)
        for (const auto& child : course().followers.living())
            child->setAnimationState(state);
}

void AnimatedSprite::announce(std::string_view state, AnimationEvent::Type type)
{
    // The state is set before the event goes out, so a listener reads the new one.
    setAnimationState(state);
    emit(type);
}

void AnimatedSprite::onAnimateInStart()
{
    announce(ANIMATION_STATE_ANIMATING_IN, AnimationEvent::ANIMATE_IN_START);
}

void AnimatedSprite::onAnimateOutStart()
{
    announce(ANIMATION_STATE_ANIMATING_OUT, AnimationEvent::ANIMATE_OUT_START);
}

void AnimatedSprite::onAnimatedIn()
{
    announce(ANIMATION_STATE_VISIBLE, AnimationEvent::ANIMATED_IN);
}

void AnimatedSprite::onAnimatedOut()
{
    announce(ANIMATION_STATE_HIDDEN, AnimationEvent::ANIMATED_OUT);
}

void AnimatedSprite::onEasedAnimationValueChange()
{
    // The state is "hidden" already when the last step of the way out is handed on, and those who followed that way
    // need it, or they would stay just short of their end.
    if (animationState_ == ANIMATION_STATE_HIDDEN)
        for (const auto& child : animatedOutChildren_.living())
            child->setAnimationValue(easedAnimationValue);
    // While "hidden", course() is the way in, so a child on both lists is called twice; if it took
    // the value the first time, the second call returns at once.
    for (const auto& child : course().followers.living())
        child->setAnimationValue(easedAnimationValue);
}

void AnimatedSprite::setRampAnimation(double lead, double ramp, double tail, bool deep)
{
    if (deep)
        for (const auto& child : animatedOutChildren_.living())
            child->setRampAnimation(lead, ramp, tail, deep);
    setRampAnimationIn(lead, ramp, tail);
    setRampAnimationOut(lead, ramp, tail);
}

void AnimatedSprite::setRampAnimationIn(double lead, double ramp, double tail, bool deep)
{
    setRamp(&AnimatedSprite::in_, lead, ramp, tail, deep);
}

void AnimatedSprite::setRampAnimationOut(double lead, double ramp, double tail, bool deep)
{
    setRamp(&AnimatedSprite::out_, lead, ramp, tail, deep);
}

void AnimatedSprite::setRamp(Course AnimatedSprite::*course, double lead, double ramp, double tail, bool deep)
{
    Course& own = this->*course;
    // Set first, as both shares are fractions of it. A lead of 1, a ramp of 2 and a tail of 1 make
    // a duration of 4, and the shares passed on are 0.25 and 0.5.
    own.duration = lead + ramp + tail;
    // Without a tail the ramp must end at 1 exactly, which two rounded shares need not add up to.
    own.graphLinear.setRamp(lead / own.duration, tail == 0 && ramp > 0 ? 1 : ramp / own.duration);
    if (deep)
        for (const auto& child : own.followers.living())
            child->setRamp(course, lead, ramp, tail, deep);
}

void AnimatedSprite::setEasing(std::string_view name)
{
    setEasingIn(name);
    setEasingOut(name);
}

void AnimatedSprite::includeChildInAnimate(AnimatedSprite& child)
{
    includeChildInAnimateIn(child);
    includeChildInAnimateOut(child);
}

void AnimatedSprite::include(Followers& followers, AnimatedSprite& child)
{
    if (!isLedBy(child))
        followers.include(child);
}

// Walks down from the leader through both lists, since a circle that is closed by way of different
// directions counts too.
bool AnimatedSprite::isLedBy(const AnimatedSprite& leader) const
{
    std::vector<const AnimatedSprite*> waiting{&leader};
    std::unordered_set<const AnimatedSprite*> seen;
    while (!waiting.empty()) {
        const AnimatedSprite* sprite = waiting.back();
        waiting.pop_back();
        if (sprite == this)
            return true;
        // Children are commonly on both lists, so without this test each level would double the
        // work: a chain 20 deep would take about a million visits.
        if (!seen.insert(sprite).second)
            continue;
        for (const Followers* followers : {&sprite->animatedInChildren_, &sprite->animatedOutChildren_})
            for (const auto& follower : followers->living())
                waiting.push_back(follower.get());
    }
    return false;
}

void AnimatedSprite::excludeChildFromAnimate(AnimatedSprite& child)
{
    excludeChildFromAnimateIn(child);
    excludeChildFromAnimateOut(child);
}

void AnimatedSprite::passControlUpToParent()
{
    auto* leader = dynamic_cast<AnimatedSprite*>(parent());
    auto* above = leader ? dynamic_cast<AnimatedSprite*>(leader->parent()) : nullptr;
    // Both ancestors are known before anything changes, so a sprite without such a grandparent
    // keeps following its parent.
    if (!above)
        return;
    leader->excludeChildFromAnimate(*this);
    above->includeChildInAnimate(*this);
}

void AnimatedSprite::childToFront(DisplayObject& child)
{
    // The test keeps this from taking a child away from another parent.
    if (child.parent() == this)
        addChild(share(child));
}

void AnimatedSprite::createGraphicHitAreaRectangle(double margin)
{
    graphics().hitRect(localBounds().grown(margin, margin));
}

void AnimatedSprite::Followers::include(AnimatedSprite& child)
{
    // An expired entry locks to null and so matches no child, not even a new one at the address of
    // a dead one.
    const auto same = [&](const auto& entry) { return entry.lock().get() == &child; };
    if (std::none_of(children_.begin(), children_.end(), same))
        children_.push_back(share(child));
}

void AnimatedSprite::Followers::exclude(AnimatedSprite& child)
{
    // Entries of sprites that are gone are cleared out on the way. A child that is not listed is
    // no error.
    std::erase_if(children_, [&](const auto& entry) { return entry.expired() || entry.lock().get() == &child; });
}

std::vector<std::shared_ptr<AnimatedSprite>> AnimatedSprite::Followers::living() const
{
    // The shared pointers keep each follower alive until the caller's loop ends, even if a
    // listener removes it meanwhile; one removed in this way is still called in that round.
    std::vector<std::shared_ptr<AnimatedSprite>> alive;
    for (const auto& entry : children_)
        if (auto child = entry.lock())
            alive.push_back(std::move(child));
    return alive;
}

} // namespace glimmora
