/*
 * Swaps headphone models by sliding the whole container along y. loadHeadphones slides the present
 * model out, and beginModel then takes the next from headphonesByURL_ or asks the asset queue for
 * it. A new model slides in only when it has loaded or failed and the stage is active, whichever
 * comes last. Every slide goes through slide, which replaces the one before.
 */
#include "engine/scene/headphones/HeadContainer.h"

#include "audio/sound/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ISpinners.h"
#include "engine/scene/WeakAsynchAssetLoader.h"
#include "foundation/config/GlobalSettings.h"
#include "runtime/tween/Tween.h"

namespace glimmora {

namespace {

constexpr double SCALE = 7;
constexpr double SLIDE = 1;

} // namespace

HeadContainer::HeadContainer() : Singleton(this)
{
    setScale(SCALE);
    rotationX = 90;
    y = Y_HIDDEN;
}

void HeadContainer::loadHeadphones(const std::string& file)
{
    // The new name is stored even while a slide is running. If B and then C are asked for while A
    // slides out, the second slide drops the first one's callback, and beginModel runs once, with
    // C.
    if (std::exchange(lastHeadphonesURL_, file) == file)
        return;
    if (!current_)
        return beginModel();
    swapping_ = true;
    animateOut({this, &HeadContainer::beginModel});
}

void HeadContainer::beginModel()
{
    swapping_ = failed_ = false;
    if (current_)
        removeChild(*current_);

    const std::string file = *lastHeadphonesURL_;
    // A model met before slides in at once, without asking whether the stage is active.
    if (const auto known = headphonesByURL_.find(file); known != headphonesByURL_.end()) {
        current_ = known->second;
        animateIn();
    } else {
        setLoaded(false);
        current_ = headphonesByURL_[file] = make<HeadphonesContainer>(globalSettings().headphonesPath + file);
        current_->visible = globalSettings().showHeadphones;
        WeakAsynchAssetLoader::singleton().load(AssetKind::Any, current_->url, {*current_, "recieveHeadPhoneParts"},
                                                {this, &HeadContainer::onModelLoaded},
                                                {this, [this, file] { onModelFailed(file); }});
    }
    addChild(current_);
}

void HeadContainer::onModelLoaded()
{
    if (ISpinners* spinners = ISpinners::current())
        spinners->hideSitePreloader();
    setLoaded(true);
}

void HeadContainer::onModelFailed(const std::string& file)
{
    // Forgetting it means that the next visit to its lifestyle tries again.
    const auto forgotten = headphonesByURL_.extract(file);
    // A model that fails after another has taken its place is only forgotten, and the one on stage
    // is left alone.
    if (forgotten.mapped() != current_)
        return;
    failed_ = true;
    showIfActive();
}

void HeadContainer::setLoaded(bool loaded)
{
    if (loaded)
        emit(Event::COMPLETE);
    // Only the change from false to true slides the model in, while COMPLETE goes out for each
    // load.
    if (!std::exchange(loaded_, loaded) && loaded)
        showIfActive();
}

void HeadContainer::setActive(bool active)
{
    // Covers a model that was ready before the stage became active. In the other order, setLoaded
    // or onModelFailed starts the slide.
    if (!std::exchange(active_, active) && (loaded_ || failed_))
        showIfActive();
}

void HeadContainer::showIfActive()
{
    // Sliding in would replace the slide at whose end the next model begins.
    if (active_ && !swapping_)
        animateIn();
}

void HeadContainer::animateIn(Callback<> onComplete)
{
    slide(STATE_ANIMATING_IN, Y_SHOWN, std::move(onComplete));
}

void HeadContainer::animateOut(Callback<> onComplete)
{
    slide(STATE_ANIMATING_OUT, Y_HIDDEN, std::move(onComplete));
}

void HeadContainer::slide(std::string_view state, double goal, Callback<> onComplete)
{
    state_ = state;
    tween(*this, SLIDE).to(&ObjectContainer3D::y, goal).overwrite(Overwrite::All).then(this, std::move(onComplete));
    SoundManager::play(Assets::get("Face_in_opt2.aif"));
}

} // namespace glimmora
