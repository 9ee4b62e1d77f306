/*
 * Looks up a sound option by its text name, using a table that pairs names with fields of the
 * record.
 */
#include "audio/sound/SoundVars.h"

#include <utility>

namespace glimmora {
namespace {

// An option missing from this table would yield the fallback in getVar() even when it is set.
constexpr std::pair<std::string_view, std::optional<double> SoundOptions::*> KEYS[]{
    {"loops", &SoundOptions::loops},
    {"volume", &SoundOptions::volume},
    {"pan", &SoundOptions::pan},
    {"position", &SoundOptions::position},
    {"fadeDuration", &SoundOptions::fadeDuration},
    {"overwrite", &SoundOptions::overwrite},
    {"ignore", &SoundOptions::ignore},
    {"buffer", &SoundOptions::buffer},
    {"delay", &SoundOptions::delay},
};

} // namespace

double SoundVars::getVar(std::string_view key, double fallback) const
{
    for (const auto& [name, option] : KEYS) {
        if (name == key)
            return (options_.*option).value_or(fallback);
    }
    // An unknown or misspelt name ends here without an error.
    return fallback;
}

} // namespace glimmora
