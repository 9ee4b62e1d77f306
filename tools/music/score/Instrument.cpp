/*
 * Turns the text of a score into an instrument's fields, through tables that map a name to a wave
 * or to a pointer to a member. A setting is split at its equals sign; the name picks the entry and
 * the value must parse completely, so a misspelling throws instead of leaving a default in place.
 */
#include "music/score/Instrument.h"

#include "music/score/LookUp.h"

#include <charconv>

namespace glimmora::tools {
namespace {

const Named<Wave> WAVES{
    {"sine", Wave::Sine}, {"saw", Wave::Saw}, {"square", Wave::Square}, {"fm", Wave::Fm}, {"noise", Wave::Noise}};

// Makes the name and the pointer from one word, so renaming a field also renames the setting in
// scores.
#define SETTING(name) std::pair(#name, &Instrument::name)
const Named<float Instrument::*> SETTINGS{
    SETTING(octave),    SETTING(pitch),  SETTING(voices),    SETTING(detune),   SETTING(sub),        SETTING(noise),
    SETTING(ratio),     SETTING(index),  SETTING(bend),      SETTING(bendTime), SETTING(vibrato),    SETTING(cutoff),
    SETTING(resonance), SETTING(sweep),  SETTING(sweepTime), SETTING(wobble),   SETTING(wobbleRate), SETTING(highpass),
    SETTING(drive),     SETTING(attack), SETTING(decay),     SETTING(sustain),  SETTING(release),    SETTING(strikes),
    SETTING(level),     SETTING(pan),    SETTING(echo),      SETTING(reverb),   SETTING(duck)};
#undef SETTING

} // namespace

void Instrument::set(std::string_view setting)
{
    // Without an equals sign, npos + 1 wraps to 0 and the whole text becomes both name and value,
    // which then fails to look up or to parse.
    const auto equals = setting.find('=');
    const auto name = setting.substr(0, equals);
    const auto value = setting.substr(equals + 1);
    if (name == "wave")
        wave = lookUp(WAVES, value, "wave");
    else
        this->*lookUp(SETTINGS, name, "setting") = parseNumber(value);
}

float parseNumber(std::string_view text)
{
    float number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that it cannot use, so only the comparison with the
    // end rejects "12x".
    if (error != std::errc{} || stop != end)
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return number;
}

} // namespace glimmora::tools
