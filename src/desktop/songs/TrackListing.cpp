#include "desktop/songs/TrackListing.h"

#include "audio/MusicPlayer.h"
#include "audio/sound/SoundEvent.h"
#include "desktop/songs/TrackButton.h"
#include "engine/assets/Assets.h"
#include "foundation/config/TarvexColour.h"
#include "foundation/events/ContentEvent.h"
#include "foundation/events/NavigationEvent.h"
#include "foundation/records/SongData.h"
#include "runtime/core/FrameClock.h"
#include "runtime/display/InputEvents.h"
#include "toolkit/common/Fade.h"

namespace glimmora {

namespace {

constexpr double STAGGER = 0.2;
constexpr double ENTRY_GAP = 7;

} // namespace

TrackListing::TrackListing() : player_(*MusicPlayer::singleton), separator_(addHiddenContainer(*this))
{
    separator_->addChild(Assets::get("_TrackSelectionDottedLine").create());
    player_.on(SoundEvent::END, this, &TrackListing::playNext);
    everyFrame(this, &TrackListing::update);
}

void TrackListing::addTrack(const TrackVO& record)
{
    if (leaving_ > 0)
        return queue_.push_back(record);

    const auto entry = entries_.emplace_back(add<TrackButton>(record));
    entry->on(MouseEvent::CLICK, this, [this, url = record.mp3URL] { emit(NavigationEvent::PLAY_TRACK, url); });
    entry->setY(nextY_);
    nextY_ += entry->height();
    if (entries_.size() == 1) {
        separator_->setY(nextY_);
        nextY_ += separator_->height();
    } else {
        nextY_ += ENTRY_GAP;
    }
}

void TrackListing::clearAllTracks(double delay)
{
    queue_.clear();
    leave(delay, &TrackListing::cleared);
}

void TrackListing::animateIn(double delay)
{
    if (leaving_ > 0)
        showDeferred_ = true;
    if (leaving_ > 0 || entries_.empty())
        return;
    // As a delay of the entries' fades, a later show would replace one that comes sooner.
    if (delay > 0)
        delayedCall(delay, &shows_, [this] { show(); });
    else
        show();
}

void TrackListing::show()
{
    delayedCall(transitionTime(), &shows_, [this] { shown(); });
    double delay = 0;
    for (const auto& entry : entries_)
        entry->animateIn(std::exchange(delay, delay + STAGGER));
}

void TrackListing::animateOut(double delay)
{
    showDeferred_ = false;
    leave(delay, &TrackListing::left);
}

double TrackListing::transitionTime() const
{
    return STAGGER * static_cast<double>(entries_.size() - 1) + FADE;
}

void TrackListing::shown()
{
    separator_->colorize(TarvexColour::COLOUR_PIXEL_ICON_OVER);
    fadeIn(*separator_);
    emit(ContentEvent::ANIMATED_IN);
}

void TrackListing::leave(double delay, Step atTheEnd)
{
    if (entries_.empty())
        return;
    ++leaving_;
    cancelDelayedCalls(&shows_);
    fadeOut(*separator_, delay);
    delayedCall(delay + transitionTime(), this, atTheEnd);
    for (const auto& entry : entries_)
        entry->animateOut(std::exchange(delay, delay + STAGGER));
}

void TrackListing::cleared()
{
    for (const auto& entry : std::exchange(entries_, {})) {
        entry->destroy();
        removeChild(*entry);
    }
    nextY_ = 0;
    left();
}

void TrackListing::left()
{
    // Only the last of overlapping hides and clears lets the new songs in, so that none can take them out again.
    if (--leaving_ == 0) {
        for (const TrackVO& record : std::exchange(queue_, {}))
            addTrack(record);
        if (std::exchange(showDeferred_, false))
            animateIn();
    }
    emit(ContentEvent::ANIMATED_OUT);
}

void TrackListing::updateHighlightColour(Rgb colour)
{
    for (const auto& entry : entries_)
        entry->updateHighlightColour(colour);
}

double TrackListing::width() const
{
    return largest(&TrackButton::width);
}

double TrackListing::height() const
{
    return largest(&TrackButton::height);
}

double TrackListing::largest(double (TrackButton::*measure)() const) const
{
    double size = 0;
    for (const auto& entry : entries_)
        size = std::max(size, (*entry.*measure)());
    return size;
}

bool TrackListing::isCurrent(const TrackButton& entry) const
{
    return player_.currentSongData && player_.currentSongData->url == entry.trackVO.mp3URL;
}

void TrackListing::update()
{
    for (const auto& entry : entries_) {
        const bool current = isCurrent(*entry);
        entry->setIsPlaying(current && player_.playing());
        if (current)
            entry->setPercentage(player_.getProgress());
    }
}

void TrackListing::playNext()
{
    for (std::size_t place = 0; place < entries_.size(); ++place) {
        if (isCurrent(*entries_[place])) {
            emit(NavigationEvent::PLAY_TRACK, entries_[(place + 1) % entries_.size()]->trackVO.mp3URL);
            return;
        }
    }
}

} // namespace glimmora
