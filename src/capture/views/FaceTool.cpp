#include "capture/views/FaceTool.h"

#include "capture/alignment/FaceTextures.h"
#include "capture/common/Pointer.h"
#include "capture/sources/FaceCamera.h"
#include "capture/sources/FaceUpload.h"
#include "capture/views/GlimmoraImageCaptureUI.h"
#include "engine/shell/CustomVoxelEvent.h"
#include "foundation/content/Content.h"
#include "foundation/events/ContentEvent.h"
#include "foundation/events/NavigationEvent.h"
#include "foundation/text/Unescape.h"
#include "runtime/core/Run.h"
#include "toolkit/common/Label.h"
#include "toolkit/common/Look.h"

namespace glimmora {
namespace {

constexpr double TEMPLATE_FADE = 0.6, BUTTON_DELAY = 0.4;
constexpr double BUTTON_GAP = 10, BOTTOM_MARGIN = 20, INSTRUCTION_GAP = 5;
constexpr LabelStyle INSTRUCTION{.size = 15, .colour = WHITE, .weight = Weight::Book, .letterSpacing = 0.5};
constexpr double INSTRUCTION_LEADING = 4;
/// The instruction lies over the foot of the picture, which may be as white as it is.
constexpr double SHADE_ALPHA = 0.7, SHADE_MARGIN_X = 14, SHADE_MARGIN_Y = 6;

Point lastSize;
const ResetAfterRun reset{[] { lastSize = {}; }};

/// The content document writes a line break as a backslash and an n.
std::string withLineBreaks(std::string text)
{
    constexpr std::string_view BREAK = "\\n";
    for (std::size_t at = 0; (at = text.find(BREAK, at)) != std::string::npos;)
        text.replace(at, BREAK.size(), 1, '\n');
    return text;
}

std::shared_ptr<Sprite> makeInstruction(const std::string& text)
{
    auto instruction = make<Sprite>();
    const auto label = instruction->addChild(makeLabel(text, INSTRUCTION));
    TextFormat format = label->defaultTextFormat();
    format.align = TextAlign::Center;
    format.leading = INSTRUCTION_LEADING;
    label->setDefaultTextFormat(format);
    label->setGlow(SOFT_GLOW);
    label->setPosition(SHADE_MARGIN_X, SHADE_MARGIN_Y);
    instruction->graphics().fillRect(instruction->localBounds().grown(SHADE_MARGIN_X, SHADE_MARGIN_Y), BLACK,
                                     SHADE_ALPHA);
    return instruction;
}

/// Centres the object across the stage, with its bottom at that height.
void standOn(DisplayObject& object, double bottom)
{
    object.setPosition(roundHalfUp((lastSize.x - object.width()) / 2), roundHalfUp(bottom - object.height()));
}

} // namespace

FaceTool::FaceTool(std::string_view type) : type_(type)
{
    if (usesCamera()) {
        source_ = add<FaceCamera>();
        setInstruction(withLineBreaks(unescape(Content::text("face/capture"))));
        source_->once(Event::INIT, this, [this] { instruction_->animateIn(); });
        once(Event::ADDED_TO_STAGE, this, [this] { source_->start(); });
    } else {
        source_ = add<FaceUpload>();
        source_->start();
    }
    buildButtons();
    source_->on(Event::COMPLETE, this, &FaceTool::pictureArrived);
    relay(*source_, Event::CANCEL);
    // Looking for a camera may take a while, and the user may want none after all.
    if (usesCamera())
        back_->animateIn();
}

void FaceTool::resize(double width, double height)
{
    lastSize = {width, height};
    layOut();
}

void FaceTool::buildButtons()
{
    buttons_ = add<Sprite>();
    back_ = buttons_->add<RestartButton>();
    continue_ = buttons_->add<ContinueButton>();
    continue_->setX(back_->width() + BUTTON_GAP);
    back_->on(MouseEvent::CLICK, this, &FaceTool::restart);
    continue_->on(MouseEvent::CLICK, this, &FaceTool::configured);
}

void FaceTool::setInstruction(const std::string& text)
{
    if (instruction_)
        removeChild(*instruction_);
    instruction_ = add<DisplacementGlitchEffect>(makeInstruction(text));
    takePointer(*instruction_, false);
}

void FaceTool::pictureArrived()
{
    template_ = add<FaceTemplate>(source_->image(), usesCamera(), source_->orientation());
    if (usesCamera()) {
        back_->animateOut(); // it comes back with CONTINUE, as the way to another shot
        instruction_->once(ContentEvent::ANIMATED_OUT, this, &FaceTool::askForAlignment);
        instruction_->animateOut();
    } else {
        template_->setAutoAlpha(0);
        tween(*template_, TEMPLATE_FADE).fadeTo(1).then(this, &FaceTool::askForAlignment);
    }
    dropSource();
    layOut();
}

void FaceTool::askForAlignment()
{
    setInstruction(Content::text("face/align"));
    instruction_->animateIn();
    continue_->animateIn(BUTTON_DELAY);
    back_->animateIn(BUTTON_DELAY);
    layOut();
}

void FaceTool::configured()
{
    disableButtons();
    template_->done();
    const FaceTextures face = makeFaceTextures(*template_->face(), DESKTOP_FACE);
    emit(CustomVoxelEvent::READY, face.depth, face.colour);
}

void FaceTool::restart()
{
    disableButtons();
    // Before the shot, it is the way out of the capture.
    if (!template_) {
        dropSource();
        leftByBack_ = true;
        emit(Event::CANCEL);
        return;
    }
    template_->destroy();
    removeChild(*std::exchange(template_, nullptr));
    emit(NavigationEvent::RESTART,
         usesCamera() ? GlimmoraImageCaptureUI::WEBCAM : GlimmoraImageCaptureUI::UPLOAD_IMAGE);
}

void FaceTool::dropSource()
{
    source_->destroy();
    removeChild(*std::exchange(source_, nullptr));
}

/// The tool is on screen for a moment after its outcome, and must not have a second one.
void FaceTool::disableButtons()
{
    back_->off(this);
    continue_->off(this);
}

void FaceTool::layOut()
{
    standOn(*buttons_, lastSize.y - BOTTOM_MARGIN);
    if (instruction_)
        standOn(*instruction_, buttons_->y() - INSTRUCTION_GAP);
}

} // namespace glimmora
