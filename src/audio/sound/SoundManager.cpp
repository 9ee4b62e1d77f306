/*
 * Keeps a registry from key to control, so that a sound can be started here and later found by its
 * asset or address. Starting one builds the control, puts it in place of an earlier entry for that
 * key, and listens for Event::COMPLETE to drop the entry again. Calls on a target first resolve it
 * to a control, a channel or the mixer; volume changes then go to VolumeTween. The lists are
 * shared by all callers and emptied after the run.
 */
#include "audio/sound/SoundManager.h"

#include "audio/sound/SoundEmbedControl.h"
#include "audio/sound/SoundStreamControl.h"
#include "audio/sound/VolumeTween.h"
#include "platform/Mixer.h"
#include "runtime/core/Run.h"

#include <algorithm>
#include <stdexcept>

namespace glimmora {
namespace {

using ControlPtr = SoundManager::ControlPtr;

/// At most one control for each key.
std::vector<ControlPtr> entries;
/// Every control that may still be heard, for one that has lost its entry plays on.
std::vector<ControlPtr> sounding;
Owner listener;
const ResetAfterRun reset{[] {
    entries.clear();
    sounding.clear();
}};

void forget(const SoundKey& key)
{
    std::erase_if(entries, [&](const ControlPtr& control) { return control->reference == key; });
}

template <class Control, class Key>
ControlPtr start(const Key& key, const SoundVars& options)
{
    const ControlPtr present = SoundManager::getControl(key);
    // A control that still waits for its first start does not count as playing, so two such calls
    // in quick succession each make one.
    if (options.getVar("ignore", 0) == 1 && present && present->playing())
        return present;

    const ControlPtr control = make<Control>(key, options);
    control->once(Event::COMPLETE, &listener, [key] { forget(key); });
    // The displaced control is not stopped; while it plays or waits, the other list keeps it
    // alive.
    forget(key);
    entries.push_back(control);
    std::erase_if(sounding, [](const ControlPtr& old) { return !old->playing() && !old->waiting(); });
    sounding.push_back(control);
    return control;
}

ControlPtr controlOf(const SoundManager::Target& target)
{
    if (const auto* url = std::get_if<std::string>(&target))
        return SoundManager::getControl(*url);
    if (const auto* asset = std::get_if<SoundAsset>(&target))
        return SoundManager::getControl(*asset);
    const auto* control = std::get_if<ControlPtr>(&target);
    return control ? *control : nullptr;
}

std::shared_ptr<Audible> audibleOf(const SoundManager::Target& target)
{
    // A control without a channel, such as a paused one, gives null here and not the mixer, so a
    // volume call on it does nothing instead of changing every sound.
    if (const ControlPtr control = controlOf(target))
        return control->channel();
    if (const auto* channel = std::get_if<std::shared_ptr<SoundChannel>>(&target))
        return *channel;
    // The mixer outlives the run, so this pointer owns nothing.
    return {std::shared_ptr<void>(), &platform().mixer()};
}

} // namespace

SoundManager::SoundManager()
{
    throw std::logic_error("First Rule Of SoundManager = Do not instantiate SoundManager");
}

ControlPtr SoundManager::play(const SoundAsset& asset, const SoundVars& options)
{
    return start<SoundEmbedControl>(asset, options);
}

ControlPtr SoundManager::play(const SoundAsset& asset, const SoundOptions& options)
{
    return play(asset, SoundVars(options));
}

ControlPtr SoundManager::stream(const std::string& url, const SoundVars& options)
{
    return start<SoundStreamControl>(url, options);
}

ControlPtr SoundManager::stream(const std::string& url, const SoundOptions& options)
{
    return stream(url, SoundVars(options));
}

ControlPtr SoundManager::getControl(const SoundKey& key)
{
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const ControlPtr& one) { return one->reference == key; });
    return entry == entries.end() ? nullptr : *entry;
}

void SoundManager::stop(const Target& target, double fadeOut)
{
    if (target == Target() || target == Target(std::string())) {
        // A copy, because a control that stops leaves the registry.
        for (const ControlPtr& control : std::vector(entries)) {
            // Sounds still waiting for their first start are passed over; a sound named as the
            // target gets stop() whatever its state.
            if (control->playing())
                control->stop(fadeOut);
        }
    } else if (const ControlPtr control = controlOf(target)) {
        control->stop(fadeOut);
    }
}

void SoundManager::setVolume(const Target& target, double volume, double seconds)
{
    VolumeTween::start(audibleOf(target), volume, seconds);
}

void SoundManager::unMute(const Target& target)
{
    // The ramp sets only the channel's transform, so the control's own volume outlasts a mute:
    // 0.25 there ramps back to 0.25.
    const ControlPtr control = std::holds_alternative<SoundAsset>(target) ? controlOf(target) : nullptr;
    setVolume(target, control ? control->volume() : 1);
}

bool SoundManager::isMuted(const Target& target)
{
    const std::shared_ptr<Audible> audible = audibleOf(target);
    // A ramp towards 0 does not count as muted until it arrives, nor does a target without a
    // channel.
    return audible && audible->transform().volume == 0;
}

void SoundManager::destroy(const SoundKey& key)
{
    if (const ControlPtr control = getControl(key)) {
        // The entry and the listener go first because cleanup() sends Event::COMPLETE: whoever
        // hears it finds the key free. The local pointer keeps the control alive meanwhile.
        forget(key);
        control->off(&listener);
        control->cleanup();
    }
}

} // namespace glimmora
