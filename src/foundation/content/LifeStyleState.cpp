/*
 * Keeps the index of the active lifestyle and a table of display names, which is filled from the
 * content document when first needed.
 */
#include "foundation/content/LifeStyleState.h"

#include "foundation/config/Lifestyle.h"
#include "foundation/content/Content.h"
#include "runtime/core/Run.h"

namespace glimmora {

int LifeStyleState::activeIndex = 0;

namespace {

std::map<std::string, std::string> names;

const ResetAfterRun resetLifestyle{[] {
    LifeStyleState::activeIndex = 0;
    names.clear();
}};

} // namespace

const std::map<std::string, std::string>& LifeStyleState::LIFESTYLE_LOOKUP()
{
    // Until the document is in, the table stays empty and the next call tries again. Once filled,
    // it is kept until the reset, even if another document loads.
    if (names.empty() && Content::DATA) {
        // Index 2 stores the text at "lifestyles/kindro" under the key "2".
        for (int index = 0; index < LIFESTYLE_COUNT; ++index)
            names[std::to_string(index)] = Content::text("lifestyles/" + std::string(lifestyleAt(index).contentKey));
    }
    return names;
}

std::string LifeStyleState::displayName(int index)
{
    const auto& lookup = LIFESTYLE_LOOKUP();
    const auto found = lookup.find(std::to_string(index));
    return found == lookup.end() ? "" : found->second;
}

} // namespace glimmora
