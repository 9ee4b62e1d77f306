/*
 * Checks the machinery that calls back: event dispatch, timers, requests and the frame clock, then
 * the helpers for numbers, random values and URLs. In the dispatch tests each listener appends a
 * letter to one string, so the string shows who ran and in what order. Listeners belong to an
 * Owner, and much of the file is about what happens when an owner or a source goes away while
 * events are still under way.
 */
#include "runtime/core/Random.h"
#include "runtime/core/Requests.h"
#include "runtime/core/Timer.h"
#include "runtime/core/Url.h"
#include "support/AppTest.h"

#include <set>

namespace glimmora {
namespace {

using testing::ElementsAre;

class Events : public AppTest, public Owner {
public:
    std::string heard;

    auto note(char mark)
    {
        return [this, mark] { heard += mark; };
    }
    // A member function can be recognised when it is added again or taken off, which a lambda
    // cannot.
    void noteMethod() { heard += 'm'; }
};

TEST_F(Events, RunByPriorityThenInOrderAndAMethodOnlyOnce)
{
    EventDispatcher source;
    source.on(Event::CHANGE, this, note('a'));
    source.on(Event::CHANGE, this, &Events::noteMethod);
    source.on(Event::CHANGE, this, &Events::noteMethod);
    source.on(Event::CHANGE, this, note('z'), -1);
    source.once(Event::CHANGE, this, note('1'), 100);
    source.emit(Event::CHANGE);
    source.off(Event::CHANGE, this, &Events::noteMethod);
    source.emit(Event::CHANGE);
    // The first round gives "1amz": priority 100, then the default ones in order of adding, with
    // the method once, then -1. The second lacks the one-time listener and the removed method,
    // leaving "az".
    EXPECT_EQ(heard, "1amzaz");
}

TEST_F(Events, RiseUntilStopped)
{
    const auto parent = stage().add<Sprite>();
    const auto child = parent->add<Sprite>();
    child->on(MouseEvent::CLICK, this, note('c'));
    // Stopping propagation still lets the other listeners of the same object run, so 'p' is heard
    // and 's' is not. The immediate stop below has priority 1, comes before 'p' and silences it
    // too, so the second click adds just "c".
    parent->on(MouseEvent::CLICK, this, [](Event& event) { event.stopPropagation(); });
    parent->on(MouseEvent::CLICK, this, note('p'));
    stage().on(MouseEvent::CLICK, this, note('s'));
    child->emit(MouseEvent::CLICK);
    parent->on(
        MouseEvent::CLICK, this, [](Event& event) { event.stopImmediatePropagation(); }, 1);
    child->emit(MouseEvent::CLICK);
    EXPECT_EQ(heard, "cpc");
}

TEST_F(Events, TolerateListenersComingAndGoingDuringADispatch)
{
    EventDispatcher source;
    Owner removed;
    auto destroyed = make<Owner>();
    // Added first, so it runs before the others and takes both away during the dispatch. The
    // listener it adds has to wait for the next one.
    source.once(Event::CHANGE, this, [&] {
        source.off(&removed);
        destroyed.reset();
        source.on(Event::CHANGE, this, note('n'));
    });
    source.on(Event::CHANGE, &removed, note('r'));
    source.on(Event::CHANGE, destroyed.get(), note('d'));
    source.emit(Event::CHANGE);
    EXPECT_EQ(heard, "");
    source.emit(Event::CHANGE);
    EXPECT_EQ(heard, "n");
}

TEST_F(Events, LetAnObjectBeDestroyedByItsOwnHandler)
{
    // A raw pointer, so that the stage holds the last reference and removal would end the sprite.
    // It must survive until its handler is done, and the click still rises to the stage.
    Sprite* doomed = stage().add<Sprite>().get();
    const Tether tether(*doomed);
    doomed->on(MouseEvent::CLICK, doomed, [&] {
        doomed->removeFromParent();
        doomed->name = "still here while its handler runs";
    });
    stage().on(MouseEvent::CLICK, this, note('s'));
    doomed->emit(MouseEvent::CLICK);
    EXPECT_FALSE(tether.alive());
    EXPECT_EQ(heard, "s");

    auto timer = std::make_unique<Timer>(10, 1);
    // Destroys the timer in the middle of its own dispatch; the listener after it must then be
    // skipped, so no 't' is heard.
    timer->on(Timer::TIMER, this, [&] { timer.reset(); });
    timer->on(Timer::TIMER, this, note('t'));
    timer->start();
    step(3);
    EXPECT_EQ(heard, "s");
}

TEST_F(Events, ReportAThrowingHandlerOnceAndGoOn)
{
    // Throws in each of three frames but is reported once, and the listener behind it runs every
    // time.
    everyFrame(this, [] { throw std::runtime_error("broken"); });
    everyFrame(this, note('f'));
    step(3);
    EXPECT_EQ(heard, "fff");
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));
}

TEST_F(Events, ARequestEndsWithItsOwner)
{
    machine.network().reply("file", "x");
    auto gone = make<Owner>();
    fetch({.url = "file"}, {gone.get(), note('g')});
    fetch({.url = "file"}, {this, [this](const HttpReply& reply) { heard += asText(reply.body); }});
    // The owner goes before any frame has delivered the reply, so its callback must not run, while
    // the same file still reaches the other request.
    gone.reset();
    step(3);
    EXPECT_EQ(heard, "x");
}

TEST_F(Events, ATimerKeepsItsIntervalAndCount)
{
    Timer timer(100, 3);
    const EventLog log(timer, Timer::TIMER, Timer::TIMER_COMPLETE);
    const double start = frameClock().seconds();
    timer.start();
    wait(1);
    EXPECT_THAT(log.types(), ElementsAre("timer", "timer", "timer", "timerComplete"));
    // At sixty frames a second 100 ms are six frames, so the third tick falls on frame 18, at 0.3
    // s.
    EXPECT_NEAR(log.timeOf(Timer::TIMER_COMPLETE) - start, 0.3, 0.001);
}

TEST(FrameClock, TicksAtMostSixtyTimesASecondAndMissesNoFrameOfASixtyHertzDisplay)
{
    const std::pair<int, int> ticksByDisplayRate[]{{30, 300}, {60, 600}, {75, 600}, {144, 600}, {240, 600}};
    for (const auto& [rate, expected] : ticksByDisplayRate) {
        FrameClock clock;
        int ticks = 0;
        // Ten seconds of frames whose times jitter by up to 1.4 ms. At 60 Hz some gaps shrink to
        // about 15.3 ms, less than a sixtieth, and those frames must still tick.
        for (int frame = 0; frame < rate * 10; ++frame)
            ticks += clock.tick(5000 + frame * 1000.0 / rate + frame % 3 * 0.7);
        EXPECT_NEAR(ticks, expected, 1) << rate;
    }
}

TEST(Numbers, EveryRealHasAnInteger)
{
    // Fractions are cut towards zero, NaN becomes 0, and what is out of range stops at the nearest
    // limit of the type.
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(std::nan("")), 0);
    EXPECT_EQ(toInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt<std::uint8_t>(-std::numeric_limits<double>::infinity()), 0);
}

TEST(Random, RepeatsItselfForASeedAndReachesBothEndsOfARange)
{
    const auto draw = [](std::uint64_t seed) {
        seedRandom(seed);
        std::vector<int> numbers;
        // With five possible values, 400 draws practically cannot miss one, so an absent end of
        // the range means a wrong bound.
        for (int i = 0; i < 400; ++i)
            numbers.push_back(randomInt(-2, 2));
        return numbers;
    };
    const std::vector<int> numbers = draw(7);
    EXPECT_EQ(draw(7), numbers);
    EXPECT_NE(draw(8), numbers);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()), (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(randomInt(3, 3), 3);
    for (int i = 0; i < 100; ++i) {
        const double unit = randomUnit();
        EXPECT_TRUE(unit >= 0 && unit < 1) << unit;
    }
}

TEST(Url, VariablesSurviveEncodingAndBrokenEscapesStay)
{
    const UrlVariables variables{{"q", "a&b=c d+é"}, {"empty", ""}};
    // An existing query is continued with '&'. The plus sign is escaped because decoding reads a
    // bare one as a space; é becomes its two UTF-8 bytes.
    EXPECT_EQ(withQuery("x?y=1", variables), "x?y=1&q=a%26b%3Dc%20d%2B%C3%A9&empty=");
    EXPECT_EQ(decodeVariables(encodeVariables(variables)), variables);
    EXPECT_EQ(decodeUriComponent("%zz%4+%41%"), "%zz%4 A%");
}

} // namespace
} // namespace glimmora
