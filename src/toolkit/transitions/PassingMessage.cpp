/*
 * Shows one message at a time, which runs itself once it is built: the constructor fades it in,
 * the end of that fade starts a delayed fade-out, and the end of that one takes it off the stage.
 */
#include "toolkit/transitions/PassingMessage.h"

#include "foundation/config/GlobalSettings.h"
#include "runtime/display/Stage.h"
#include "toolkit/transitions/Confirmation.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr double READING_TIME = 3.5;
constexpr double PHONE_SCALE = 1.6, STAGE_MARGIN = 20;
constexpr Rgb PLATE_GREY = 0x1C1C1C;

class PassingMessage : public Confirmation, public Singleton<PassingMessage> {
public:
    PassingMessage(const std::string& text, double level) : Confirmation(text), Singleton(this), level_(level)
    {
        // It may come to lie over other lettering, which must not show through.
        container_->graphics().fillRect(localBounds(), PLATE_GREY);
        mouseEnabled = mouseChildren = false;
        Stage::singleton->on(Event::RESIZE, this, &PassingMessage::centre);
        centre();
        animateIn();
    }

private:
    // These replace the base's hooks, so this message emits neither of the ContentEvents.
    void animatedIn() override { animateOut(READING_TIME); }
    void animatedOut() override { removeFromParent(); }

    void centre()
    {
        const Stage& stage = *Stage::singleton;
        const double scale = globalSettings().flavour == Flavour::DESKTOP ? 1 : PHONE_SCALE;
        // A long text shrinks to keep the margins: 400 wide on a stage of 320, it gets 280 / 400 =
        // 0.7. The scale is set first, since the position depends on the scaled size.
        setScale(std::min(scale, (stage.stageWidth() - 2 * STAGE_MARGIN) / localBounds().width));
        setPosition(roundHalfUp((stage.stageWidth() - width()) / 2),
                    roundHalfUp(stage.stageHeight() * level_ - height() / 2));
    }

    double level_;
};

} // namespace

void showPassingMessage(const std::string& text, double level)
{
    // The earlier message goes at once, without a fade, before the new one is built.
    if (PassingMessage::singleton)
        PassingMessage::singleton->removeFromParent();
    Stage::singleton->add<PassingMessage>(text, level);
}

} // namespace glimmora
