#pragma once

#include "endurance/Dice.h"
#include "support/scripted/ScriptedPlatform.h"

namespace glimmora {

/// All that the program depends on and cannot trust: servers, files, dialogs, logins, cameras and sounds.
/// Each may succeed, fail or come late.
class FickleWorld {
public:
    /// Sets the machine up with every service, all in good health.
    FickleWorld(ScriptedPlatform& machine, Dice& dice);

    /// Changes the health of one of the services.
    void shift();
    /// Puts them all in good health, and dismisses whatever is waiting for the user.
    void heal();
    /// Answers some of the dialogs and logins that are open, in any way.
    void answerSome();
    /// Answers the file dialog, now or when it opens, with a song that plays.
    void pickGoodSong();

    /// Whether a reported error tells of a file or a sound that this world has spoilt.
    bool explains(std::string_view error) const;

private:
    void openServices();
    void shiftCameras();
    void shiftSounds();
    HttpReply serve(const HttpRequest& request);
    Bytes damaged(Bytes bytes);
    std::string trackList();
    PickedFile offer(const std::string& name, Bytes content);
    std::vector<PickedFile> photo();
    std::vector<PickedFile> songs();

    ScriptedPlatform& machine_;
    Dice& dice_;
    /// Answers as the network would on a good day.
    ScriptedNetwork healthy_{machine_.jobs, machine_.system()};
    /// One reply in so many is spoilt; none at 0.
    std::size_t spoilOneIn_ = 0;
    bool spoiltFile_ = false;
    bool spoiltSound_ = false;
};

} // namespace glimmora
