#include "capture/saving/SaveTarget.h"

#include "capture/saving/Desktop.h"
#include "foundation/content/LifeStyleState.h"
#include "runtime/picture/Picture.h"
#include "runtime/tween/DelayedCall.h"

#include <fmt/format.h>

namespace glimmora {

namespace {

constexpr int JPEG_QUALITY = 100;

} // namespace

void SaveTarget::save(const Picture* picture)
{
    if (!picture)
        return delayedCall(0, this, [this] { report(SaveOutcome::Failed); });
    const std::string name = fmt::format("{} {}.jpg", Desktop::DEFAULT_FILENAME, LifeStyleState::getActiveLifeStyle());
    saving_ = (platform().dialogs().*store_)(name, platform().codec().encodeJpeg(picture->pixels(), JPEG_QUALITY),
                                             Callback<SaveOutcome>(this, &SaveTarget::report));
}

void SaveTarget::report(SaveOutcome outcome)
{
    saving_ = nullptr;
    if (outcome == SaveOutcome::Failed)
        emit(SharingEvent::FAILED, SharingEvent::NOT_SAVED);
    else
        emit(outcome == SaveOutcome::Saved ? Event::COMPLETE : Event::CANCEL);
}

} // namespace glimmora
