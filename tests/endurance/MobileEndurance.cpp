/*
 * Tells the endurance run how to handle the phone build. Tidying up restores the phone's screen,
 * whatIsAmiss names the first thing that keeps the main screen from being usable, and stepHome
 * does one thing about it by looking at what covers the scene. Leaving the player takes the most
 * work, since a song has to be picked.
 */
#include "capture/views/FaceCaptureView.h"
#include "endurance/EnduranceTest.h"
#include "endurance/Reach.h"
#include "mobile/MainMobileAndroid.h"
#include "mobile/gui/GUILayerMobile.h"
#include "mobile/menu/MenuTextButton.h"
#include "mobile/overlay/GlimmoraSectionBtn.h"
#include "mobile/overlay/SongCTAGeneric.h"
#include "mobile/player/Player.h"
#include "mobile/player/frame/SearchBtn.h"
#include "mobile/player/list/ListItem.h"
#include "runtime/display/PointerRouter.h"

namespace glimmora {
namespace {

/// Where the button is that closes whatever covers the overlay.
constexpr Point CORNER{59, 58};
// A target here that belongs to the player means that the player covers the scene.
constexpr Point SKY{320, 200};

class MobileEndurance : public EnduranceTest {
protected:
    MobileEndurance() : EnduranceTest(true) { usePhone(); }

    void launch() override { start<MainMobileAndroid>(); }
    void tidyUp() override { usePhone(); }

    std::string whatIsAmiss() override
    {
        if (!reach<GlimmoraSectionBtn>())
            return "the lifestyles are out of reach";
        if (!reach<SongCTAGeneric>())
            return "the song button is out of reach";
        if (find<FaceCaptureView>() || shows("PARTICLE SIZE"))
            return "the capture screen or the sliders are there";
        if (!globalSettings().exitable)
            return "a picker or a login is thought to be open";
        return whatIsAmissInScene();
    }

    void stepHome() override
    {
        // From the most certain sign to the least. At the end, if the overlay is hidden, SKY and
        // CORNER are tried with equal chance, as either may be what helps.
        if (find<FaceCaptureView>())
            tap(CORNER);
        else if (const auto player = find<Player>(); player && player->contains(pointerTargetAt(stage(), SKY)))
            leavePlayer();
        else if (!clickAt(reach<MenuTextButton>()))
            tap(find<GUILayerMobile>() && find<GUILayerMobile>()->hidden() && dice.oneIn(2) ? SKY : CORNER);
    }

    void pickLifestyle(std::size_t index) override
    {
        // A hidden overlay has to be brought back before its buttons can be tapped.
        if (find<GUILayerMobile>()->hidden())
            tap(SKY);
        wait(0.1);
        tap(findAll<GlimmoraSectionBtn>().at(index));
    }

private:
    /// The way out is to pick a song.
    void leavePlayer()
    {
        std::vector<Point> rows;
        for (const auto& row : findAll<ListItem>())
            if (const auto place = reach(*row))
                rows.push_back(*place);
        // Three times in four a song in reach is tapped. The rest of the time another source is
        // tried, so a list whose songs do not play is no dead end.
        if (!rows.empty() && !dice.oneIn(4))
            return tap(dice.among(rows));
        if (!clickAt(reachButton("MY MUSIC")))
            return void(clickAt(reach<SearchBtn>()));
        wait(0.5);
        // Answered at once, because the healing on the next pass would dismiss the dialog without
        // a song.
        if (machine.dialogs().opens.isOpen())
            world.pickGoodSong();
        step();
    }
};

TEST_F(MobileEndurance, SurvivesARandomUser)
{
    endure();
}

} // namespace
} // namespace glimmora
