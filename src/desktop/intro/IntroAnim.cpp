/*
 * Plays a fixed chain of fades in which the end of each tween starts the next step: title in,
 * title out, quote in, quote out. The chain starts in animateIn() and ends in animatedOut(), which
 * animateOut() can reach early once the quote is held.
 */
#include "desktop/intro/IntroAnim.h"

#include "engine/assets/Assets.h"
#include "foundation/content/Content.h"
#include "foundation/events/ContentEvent.h"
#include "runtime/tween/DelayedCall.h"
#include "toolkit/common/Fade.h"
#include "toolkit/common/InterfaceSound.h"
#include "toolkit/common/Label.h"
#include "toolkit/common/Look.h"

namespace glimmora {

namespace {

constexpr double SLOW_FADE = 0.4, HOLD = 2, QUOTE_SOUND_DELAY = 2.5;
constexpr LabelStyle QUOTE{.size = 23, .colour = WHITE, .weight = Weight::Book, .letterSpacing = 3};

} // namespace

IntroAnim::IntroAnim()
    : title_(addChild(Assets::get("_GlimmoraIntro").create())),
      quote_(addChild(makeLabel(Content::text("intro"), QUOTE)))
{
    for (const auto& part : children()) {
        centreIn(*part, 0, 0);
        part->setAutoAlpha(0);
    }
}

void IntroAnim::animateIn(double delay)
{
    playSound("intro_logo.aif", 1);
    // Both sounds are timed from this call; the delay moves only the fades.
    delayedCall(QUOTE_SOUND_DELAY, this, [] { playSound("intro_musicneverbefore.aif", 1); });
    tween(*title_, SLOW_FADE).fadeTo(1).ease(linear).delay(delay).then(this, &IntroAnim::holdTitle);
}

void IntroAnim::animateOut(double delay)
{
    // The flag is set in holdQuote(), so an earlier call leaves the chain untouched. Left alone,
    // it lasts 0.4 + 2 + 0.4 + 0.4 + 2 + 0.4 = 5.6 seconds after the delay.
    if (atTheEnd_)
        fadeOut(*quote_, delay).then(this, &IntroAnim::animatedOut);
}

void IntroAnim::holdTitle()
{
    tween(*title_, SLOW_FADE).fadeTo(0).ease(linear).delay(HOLD).then(this, &IntroAnim::showQuote);
    emit(ContentEvent::ANIMATED_IN);
}

void IntroAnim::showQuote()
{
    tween(*quote_, SLOW_FADE).fadeTo(1).ease(linear).then(this, &IntroAnim::holdQuote);
}

void IntroAnim::holdQuote()
{
    atTheEnd_ = true;
    tween(*quote_, SLOW_FADE).fadeTo(0).ease(linear).delay(HOLD).then(this, &IntroAnim::animatedOut);
}

void IntroAnim::animatedOut()
{
    emit(ContentEvent::ANIMATED_OUT);
}

} // namespace glimmora
