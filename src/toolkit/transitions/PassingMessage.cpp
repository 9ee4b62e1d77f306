#include "toolkit/transitions/PassingMessage.h"

#include "foundation/config/GlobalSettings.h"
#include "runtime/display/Stage.h"
#include "toolkit/transitions/Confirmation.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr double READING_TIME = 3.5;
constexpr double PHONE_SCALE = 1.6, MARGIN = 20;

class PassingMessage : public Confirmation, public Singleton<PassingMessage> {
public:
    explicit PassingMessage(const std::string& text) : Confirmation(text), Singleton(this)
    {
        mouseEnabled = mouseChildren = false;
        Stage::singleton->on(Event::RESIZE, this, &PassingMessage::centre);
        centre();
        animateIn();
    }

private:
    void animatedIn() override { animateOut(READING_TIME); }
    void animatedOut() override { removeFromParent(); }

    void centre()
    {
        const Stage& stage = *Stage::singleton;
        const double scale = globalSettings().flavour == Flavour::DESKTOP ? 1 : PHONE_SCALE;
        setScale(std::min(scale, (stage.stageWidth() - 2 * MARGIN) / localBounds().width));
        setPosition(roundHalfUp((stage.stageWidth() - width()) / 2), roundHalfUp((stage.stageHeight() - height()) / 2));
    }
};

} // namespace

void showPassingMessage(const std::string& text)
{
    if (PassingMessage::singleton)
        PassingMessage::singleton->removeFromParent();
    Stage::singleton->add<PassingMessage>(text);
}

} // namespace glimmora
