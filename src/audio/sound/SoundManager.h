#pragma once

#include "audio/sound/SoundControl.h"

namespace glimmora {

/// Plays sounds that nobody needs to keep, and finds them again by their asset or address:
///
///     SoundManager::play(Assets::get("song_1.aif"), {.volume = 0.25, .delay = 2});
class SoundManager {
public:
    using ControlPtr = std::shared_ptr<SoundControl>;
    /// A key, a control or a channel. No target, like an unknown key, stands for everything that plays.
    using Target = std::variant<std::monostate, std::string, SoundAsset, ControlPtr, std::shared_ptr<SoundChannel>>;

    static constexpr double DEFAULT_VOLUME = 1;
    static constexpr double DEFAULT_RAMP = 0.5;

    /// Throws.
    SoundManager();

    static ControlPtr play(const SoundAsset& asset, const SoundVars& options);
    static ControlPtr play(const SoundAsset& asset, const SoundOptions& options = {});
    static ControlPtr stream(const std::string& url, const SoundVars& options);
    static ControlPtr stream(const std::string& url, const SoundOptions& options = {});

    static ControlPtr getControl(const SoundKey& key);
    /// No target, or the empty text, stops every registered sound that plays; an unknown key stops nothing.
    static void stop(const Target& target = {}, double fadeOut = 0);

    static void setVolume(const Target& target, double volume, double seconds = DEFAULT_RAMP);
    static void mute(const Target& target = {}) { setVolume(target, 0); }
    /// Ramps to the control's own volume if the target is a registered asset, and otherwise to 1.
    static void unMute(const Target& target = {});
    static void volumize(const Target& target = {}) { unMute(target); }
    static bool isMuted(const Target& target = {});

    /// Forgets the key's control and tears it down.
    static void destroy(const SoundKey& key);
};

} // namespace glimmora
