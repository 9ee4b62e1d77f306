#pragma once

#include <optional>
#include <string_view>

namespace glimmora {

/// How a sound is to be played, as a plain record: `{.volume = 0.25, .delay = 2}`.
struct SoundOptions {
    std::optional<double> loops;        ///< how often it plays in all; once by default
    std::optional<double> volume;       ///< 0 to 1, and where a fade-in ends
    std::optional<double> pan;          ///< -1 to 1
    std::optional<double> position;     ///< where it starts, in milliseconds
    std::optional<double> fadeDuration; ///< of the fade-in, in seconds
    std::optional<double> overwrite;    ///< unless 0, destroys the registry's entry for the same sound first
    std::optional<double> ignore;       ///< if 1, the registry does not start a sound that is playing already
    std::optional<double> buffer;       ///< how much of a stream must have arrived, in milliseconds
    std::optional<double> delay;        ///< before a sound from memory starts, in seconds
};

/// The options of a sound, read by name and set in a chain: `SoundVars().volume(0.35).fadeDuration(3)`.
class SoundVars {
public:
    SoundVars(const SoundOptions& options = {}) : options_(options) {}

    /// The option of that name, or `fallback` where it is not set.
    double getVar(std::string_view key, double fallback) const;

    SoundVars& overwrite(bool on) { return set(options_.overwrite, on); }
    SoundVars& ignore(bool on) { return set(options_.ignore, on); }
    SoundVars& loops(double count) { return set(options_.loops, count); }
    SoundVars& volume(double volume) { return set(options_.volume, volume); }
    SoundVars& pan(double pan) { return set(options_.pan, pan); }
    SoundVars& position(double milliseconds) { return set(options_.position, milliseconds); }
    SoundVars& fadeDuration(double seconds) { return set(options_.fadeDuration, seconds); }
    SoundVars& delay(double seconds) { return set(options_.delay, seconds); }
    SoundVars& buffer(int milliseconds) { return set(options_.buffer, milliseconds); }

private:
    SoundVars& set(std::optional<double>& option, double value)
    {
        option = value;
        return *this;
    }

    SoundOptions options_;
};

} // namespace glimmora
