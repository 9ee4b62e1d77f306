// Plays one sound through the music player, in a page or in a window, and prints how it stands ten times a second.
// The share key says what to play: an address, "memory " and an address, or "pick" for the dialog at a click, after
// which the longest of the picked files plays.

#include "audio/MusicPlayer.h"
#include "audio/picker/AudioFileLoader.h"
#include "backends/common/Launch.h"
#include "foundation/config/GlobalSettings.h"
#include "platform/Options.h"
#include "runtime/core/FrameClock.h"
#include "runtime/core/Requests.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

#include <fmt/ranges.h>

#include <cstdio>

namespace glimmora {
namespace {

constexpr std::array MODES{MusicPlayer::MODE_FAKE, MusicPlayer::MODE_COMPUTE_SPECTRUM, MusicPlayer::MODE_EXTRACT,
                           MusicPlayer::MODE_FULL_ON};
// At ten reports a second each mode lasts 1.5 seconds.
constexpr int REPORTS_PER_MODE = 15;
constexpr std::string_view FROM_MEMORY = "memory ";

// The timer runs from construction on, so reports come before anything plays, while begin waits
// for the stage. The player's events keep song_ and ends_ up to date, and report only reads them.
class Listen : public Sprite {
public:
    Listen()
    {
        settings_.musicPath = "";
        // The sound is kept after its end, so that later reports still show its last position and
        // its title.
        player_->on(SoundEvent::START, this, [this](const SoundEvent& event) { song_ = event.sound; });
        player_->on(SoundEvent::END, this, [this] { ++ends_; });
        on(Event::ADDED_TO_STAGE, this, &Listen::begin);
        timer_.on(Timer::TIMER, this, &Listen::report);
        timer_.start();
    }

private:
    void begin()
    {
        const std::string& what = platform().options().shareKey;
        stage()->on(KeyboardEvent::KEY_DOWN, this, [this] { player_->changeTrackByData(player_->currentSongData); });
        // The dialog is opened from within the mouse handler, since browsers allow it only in
        // answer to an action of the user.
        if (what == "pick")
            stage()->on(MouseEvent::MOUSE_UP, this, [this] { AudioFileLoader::find({this, &Listen::picked}, {}); });
        else if (what.starts_with(FROM_MEMORY))
            fetch({.url = what.substr(FROM_MEMORY.size())}, {this, &Listen::arrived});
        else
            player_->play(what);
    }

    void arrived(HttpReply reply) { player_->playFromBytes(std::make_shared<Bytes>(std::move(reply.body))); }

    void picked()
    {
        const AudioFileData* longest = nullptr;
        for (const AudioFileData& file : AudioFileLoader::songs()) {
            // Half a second is added before the cut to a whole number: 2600 ms become 3.1 and then
            // 3.
            probed_.push_back(fmt::format("{} {}", file.title(), toInt(file.duration() / 1000.0 + 0.5)));
            // Only a longer file takes the place, so the first of two equally long ones plays. If
            // nothing was picked, the pointer stays null.
            if (!longest || file.duration() > longest->duration())
                longest = &file;
        }
        if (longest)
            player_->play(longest->url());
    }

    void report()
    {
        // Each report is one line of JSON, in which doubled braces stand for single ones. The
        // lists need no work of their own, as fmt prints ranges in brackets with quoted strings.
        fmt::print(R"({{"playing":{},"ends":{},"position":{},"duration":{},"title":"{}","probed":{},"mode":"{}",)"
                   R"("decibel":{},"bands":{}}})"
                   "\n",
                   player_->playing(), ends_, song_ ? song_->position() : 0, song_ ? song_->duration() : 0,
                   song_ ? song_->id3().title : "", probed_, player_->soundAnalyzerMode, player_->decibel,
                   player_->sampleVector());
        // Output into a pipe is held back in blocks, so without this the reader would get the
        // reports late.
        std::fflush(stdout);
        // Counts only while something plays. Reports 1 to 14 choose the first mode, 15 the second,
        // and 60 the first again.
        if (player_->playing())
            player_->soundAnalyzerMode = MODES[++reports_ / REPORTS_PER_MODE % MODES.size()];
    }

    GlobalSettings settings_;
    std::shared_ptr<MusicPlayer> player_ = make<MusicPlayer>();
    std::shared_ptr<SoundControl> song_;
    std::vector<std::string> probed_;
    Timer timer_{100};
    int ends_ = 0;
    int reports_ = 0;
};

} // namespace
} // namespace glimmora

int main(int argc, char** argv)
{
    using namespace glimmora;
    return launch(argc, argv, Form::Desktop, [] { return make<Listen>(); });
}
