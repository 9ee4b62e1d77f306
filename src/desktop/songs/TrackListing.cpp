/*
 * Stacks the songs' buttons, brings them in line with the player in every frame and asks for the
 * next song when one ends or fails. A hide or a clear goes through leave, which counts it in
 * leaving_ until left has run for it; while the count is above 0, addTrack fills queue_ and
 * animateIn only sets showDeferred_. A clear followed at once by new songs and a show therefore
 * plays out in that order. Shows are owned by shows_ and leaves by the listing itself, so calling
 * off the shows does not stop a leave.
 */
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

#include <algorithm>

namespace glimmora {

namespace {

constexpr double STAGGER = 0.2;
constexpr double ENTRY_GAP = 7;

} // namespace

TrackListing::TrackListing() : player_(*MusicPlayer::singleton), separator_(addHiddenContainer(*this))
{
    separator_->addChild(Assets::get("_TrackSelectionDottedLine").create());
    player_.on(SoundEvent::START, this, [this] {
        if (player_.currentSongData)
            lastAsked_ = player_.currentSongData->url;
    });
    player_.on(SoundEvent::END, this, &TrackListing::playNext);
    player_.on(SoundEvent::FAILED, this, &TrackListing::skipFailed);
    everyFrame(this, &TrackListing::update);
}

void TrackListing::addTrack(const TrackVO& record)
{
    if (leaving_ > 0)
        return queue_.push_back(record);

    const auto entry = entries_.emplace_back(add<TrackButton>(record));
    entry->on(MouseEvent::CLICK, this, [this, url = record.mp3URL] {
        failed_.erase(url);
        emit(NavigationEvent::PLAY_TRACK, url);
    });
    // With entries 20 high and a separator of 5, the first entry stands at 0, the separator at 20,
    // the second entry at 25 and the third at 52.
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
    failed_.clear();
    leave(delay, &TrackListing::cleared);
}

void TrackListing::animateIn(double delay)
{
    // The delay is not kept: left starts the waiting show at once.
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
    // Four entries give 0.2 * 3 + FADE. The size is unsigned, so the list must not be empty here;
    // animateIn and leave both return early for an empty one.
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
    // The end is timed from the delay as given, so this must come before the loop, which raises
    // delay by STAGGER for each entry.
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
        // The count must be 0 by now, or addTrack would put the songs back in the queue. They go
        // in before the waiting show, which does nothing for an empty list.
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
        // Comes before the percentage: for a song that plays, it stops the ring's way back, which
        // would otherwise go on overwriting the progress.
        entry->setIsPlaying(current && player_.playing());
        if (current)
            entry->setPercentage(player_.getProgress());
    }
}

void TrackListing::playNext()
{
    if (player_.currentSongData)
        playAfter(player_.currentSongData->url);
}

void TrackListing::skipFailed()
{
    failed_.insert(lastAsked_);
    playAfter(lastAsked_);
}

void TrackListing::playAfter(const std::string& url)
{
    // While the entries leave, the songs that wait for them are the list.
    std::vector<std::string> songs;
    if (queue_.empty()) {
        for (const auto& entry : entries_)
            songs.push_back(entry->trackVO.mp3URL);
    } else {
        for (const TrackVO& record : queue_)
            songs.push_back(record.mp3URL);
    }

    const auto place = static_cast<std::size_t>(std::find(songs.begin(), songs.end(), url) - songs.begin());
    // With three songs and place 2, the steps try 0, 1 and then 2 itself, so a list of one song
    // repeats when it ends. After a failure the song itself is in failed_, and once all are,
    // nothing is emitted. A url that is not in the list gives a place equal to the size, and the
    // loop does not run.
    for (std::size_t step = 1; place < songs.size() && step <= songs.size(); ++step) {
        const std::string& next = songs[(place + step) % songs.size()];
        if (!failed_.contains(next)) {
            // songs holds copies, so next stays valid even if a listener changes the list.
            emit(NavigationEvent::PLAY_TRACK, next);
            return;
        }
    }
}

} // namespace glimmora
