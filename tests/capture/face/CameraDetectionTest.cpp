/*
 * Runs camera detection against scripted devices and checks its outcome, its timing and which
 * devices it opens. The tests with case tables set the devices and the permission, attach a log,
 * start detection and let the simulated clock run past the longest case. The desktop detection
 * stops at the first device that works, while the phone's tries them all and then chooses.
 * Afterwards no device may still be in use.
 */
#include "capture/camera/CameraDetection.h"

#include "capture/camera/MobileCameraDetection.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using Permission = ScriptedCameras::Permission;
using Device = ScriptedCameras::Device;
using Indices = std::vector<std::size_t>;
constexpr auto RESOLVE = CameraDetectionEvent::RESOLVE;

// Gives no frames, so detection has to time it out.
Device silent(std::string name, CameraPosition position = CameraPosition::Unknown)
{
    return {.name = std::move(name), .position = position, .frame = std::nullopt};
}

using CameraDetectionTest = AppTest;

TEST_F(CameraDetectionTest, ReportsOnceAndReleasesEveryDevice)
{
    struct Case {
        std::vector<Device> devices;
        Permission permission;
        std::string_view code;
        double seconds;
        Indices opened;
    };
    // The times add up: a working device takes 0.5 seconds, a silent one 2.5 and one stuck in
    // opening 10, so silent A and then B resolve at 3. The second A shares a name already tried
    // and is skipped, which leaves indices 0 and 2.
    const std::vector<Case> cases{
        {{}, Permission::Allowed, "noCameras", 0, {}},
        {{{"A"}, {"B"}}, Permission::Allowed, "success", 0.5, {0}},
        {{{"A"}}, Permission::Refused, "noPermission", 0, {0}},
        {{{"A"}}, Permission::Dismissed, "noPermission", 0.4, {0}},
        {{silent("A"), {"A"}, {"B"}}, Permission::Allowed, "success", 3, {0, 2}},
        {{silent("A"), {.name = "B", .state = CameraStream::State::Failed}},
         Permission::Allowed,
         "noSuccess",
         5,
         {0, 1}},
        // A device that never opens is given up after ten seconds, like one that fails.
        {{{.name = "A", .state = CameraStream::State::Opening}, {"B"}}, Permission::Allowed, "success", 10.5, {0, 1}},
        {{{.name = "A", .state = CameraStream::State::Opening}}, Permission::Allowed, "noSuccess", 10, {0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        ScriptedCameras& cameras = machine.cameras();
        cameras.devices = each.devices;
        cameras.permission = each.permission;
        cameras.opened.clear();
        step();

        const auto detection = make<CameraDetection>();
        // The log listens before detection begins, since some outcomes are due at once.
        EventLog log(*detection, RESOLVE);
        const double start = frameClock().seconds();
        detection->begin();
        // Longer than the slowest case, 10.5 seconds, so a second report would be counted as well.
        wait(12);
        ASSERT_EQ(log.count(RESOLVE), 1);
        EXPECT_EQ(log.last(RESOLVE).code, each.code);
        EXPECT_EQ(log.last(RESOLVE).camera != nullptr, each.code == "success");
        EXPECT_NEAR(log.timeOf(RESOLVE) - start, each.seconds, 0.05);
        EXPECT_EQ(cameras.opened, each.opened);
        EXPECT_EQ(cameras.inUse, 0);
    }
}

TEST_F(CameraDetectionTest, WaitsForTheUserAndForSlowDevicesAndThenSeesAllCameras)
{
    ScriptedCameras& cameras = machine.cameras();
    cameras.devices = {{""}};
    cameras.permission = Permission::Unanswered;
    const auto detection = make<CameraDetection>();
    EventLog log(*detection, RESOLVE);
    detection->begin();
    wait(20);

    cameras.permission = Permission::Allowed;
    cameras.devices = {silent("A"), {.name = "B", .state = CameraStream::State::Opening}};
    // Silent A uses 2.5 of these seconds, which leaves B 7.5, short of its limit of 10. The 20
    // seconds spent on the unanswered question don't count.
    wait(10);
    EXPECT_TRUE(log.empty());
    cameras.devices[1].state = CameraStream::State::Running;
    wait(1);
    EXPECT_EQ(log.last(RESOLVE).camera->name(), "B");
    EXPECT_EQ(cameras.opened, (Indices{0, 1}));
}

TEST_F(CameraDetectionTest, APhoneTriesAllAndPrefersTheFront)
{
    constexpr auto Front = CameraPosition::Front, Back = CameraPosition::Back;
    struct Case {
        std::vector<Device> devices;
        Permission permission;
        std::string best;
    };
    // The first working front camera wins, then a back one, even over an earlier device of unknown
    // position. Without a working camera, or while the question stays unanswered, the best is
    // empty and the detection cancels.
    const std::vector<Case> cases{
        {{{"back", Back}, {"first", Front}, {"second", Front}}, Permission::Allowed, "first"},
        {{{"other"}, silent("front", Front), {"back", Back}}, Permission::Allowed, "back"},
        {{silent("front", Front)}, Permission::Allowed, ""},
        {{{"front", Front}}, Permission::Unanswered, ""},
        {{{.name = "front", .position = Front, .state = CameraStream::State::Opening}, {"back", Back}},
         Permission::Allowed,
         "back"},
    };
    for (const Case& each : cases) {
        ScriptedCameras& cameras = machine.cameras();
        cameras.devices = each.devices;
        cameras.permission = each.permission;
        cameras.opened.clear();

        const auto detection = make<MobileCameraDetection>();
        EventLog log(*detection, Event::COMPLETE, Event::CANCEL);
        detection->start();
        wait(12);
        EXPECT_THAT(log.types(), testing::ElementsAre(each.best.empty() ? "cancel" : "complete"));
        EXPECT_EQ(detection->getBestCamera() ? detection->getBestCamera()->name() : "", each.best);
        // With permission the count of openings matches the devices, and without it nothing is
        // opened.
        EXPECT_EQ(cameras.opened.size(), cameras.allowed() ? each.devices.size() : 0);
        EXPECT_EQ(cameras.inUse, 0);
    }
}

} // namespace
} // namespace glimmora
