#include "audio/sound/SoundEmbedControl.h"

#include "platform/Mixer.h"
#include "runtime/core/Run.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {
namespace {

constexpr double SHORTEST_DELAY = 0.001;

} // namespace

SoundEmbedControl::SoundEmbedControl(const SoundAsset& asset, const SoundVars& options) : SoundControl(options, asset)
{
    sound_ = platform().mixer().open(asset.file);
    const double delay = options_.getVar("delay", 0);
    delayedCall(delay > 0 ? delay : SHORTEST_DELAY, this, [this] {
        if (waiting_)
            play();
    });
}

void SoundEmbedControl::watch()
{
    SoundControl::watch();
    // A channel that the mixer has stopped never ends, and would keep its control ticking for good.
    if (playing() && channel()->state() == SoundChannel::State::Stopped)
        finish();
}

} // namespace glimmora
