#pragma once

#include "engine/assets/Assets.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/config/TarvexColour.h"
#include "foundation/content/Content.h"
#include "foundation/events/ContentEvent.h"
#include "runtime/tween/Tweener.h"
#include "support/AppTest.h"

namespace glimmora {

inline constexpr auto IN = ContentEvent::ANIMATED_IN, OUT = ContentEvent::ANIMATED_OUT;

/// An application that has the art, the sounds and the texts that the widgets use.
class ToolkitTest : public AppTest {
protected:
    ToolkitTest()
    {
        for (const std::string name : {"interface", "mobile", "sounds"})
            Assets::addBundle(siteFile("assets/bundles/" + name + ".bundle"));
        TarvexColour::setHightlightColour("ARVELLO");
        Content::load({});
        EXPECT_TRUE(waitUntil([] { return Content::DATA.has_value(); }));
    }

    /// The number of frames until the log has an event of that type.
    int framesUntil(const EventLog& log, EventType<ContentEvent> type)
    {
        int frames = 0;
        for (; frames < 600 && log.count(type) == 0; ++frames)
            step();
        return frames;
    }

private:
    GlobalSettings settings_;
};

/// Runs under the desktop's rule for overlapping tweens and under the phone's.
class EitherBuildTest : public ToolkitTest, public testing::WithParamInterface<Overwrite> {
protected:
    EitherBuildTest() { Tweener::singleton->defaultOverwrite = GetParam(); }

    bool desktop() const { return GetParam() == Overwrite::All; }
};

inline const auto BOTH_BUILDS = testing::Values(Overwrite::All, Overwrite::Auto);

} // namespace glimmora
