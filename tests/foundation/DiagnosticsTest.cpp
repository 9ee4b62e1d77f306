/*
 * Follows trace lines from the call that makes them to the places that show them: a listener, the
 * tracer's history and the logging window of a scripted page. Positions and class names in those
 * lines come from the calling code, so the layout and naming of this source are part of what is
 * tested. The last test draws a colour histogram and reads single pixels back.
 */
#include "foundation/colour/Color.h"
#include "foundation/diagnostics/Histograph.h"
#include "foundation/diagnostics/Tracer.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using namespace testing;

class DiagnosticsTest : public AppTest {
protected:
    // The tag must name this class and method, so both names are matched as text further down.
    static void speak() { dtag("x", 5); }

    std::string lastPrinted() { return std::get<std::string>(machine.page->calls.back().arguments.at(0)); }
};

TEST_F(DiagnosticsTest, ATraceNamesItsCallerAndReachesTheConsole)
{
    Owner console;
    std::vector<std::string> lines;
    setTraceListener({&console, [&](const std::string& line) { lines.push_back(line); }});
    // Callers pass `__LINE__`, so the trace and its expected position have to stay together on one
    // line.
    const auto position = [](int line) { return "[DiagnosticsTest:" + std::to_string(line) + "] "; };

    EXPECT_EQ(dtrace("a", 3, 0.5, true, nullptr), position(__LINE__) + "a,3,0.5,true,null");
    EXPECT_EQ(dtrace(), position(__LINE__));
    dtrace(std::vector{1, 2}, std::optional(Color(BLACK)));
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_THAT(lines[2], HasSubstr("] 1,2,[Color hex:ff000000"));
    EXPECT_EQ(TracePath("src/Main.cpp", "Main", 12).callingFunction, "");
}

TEST_F(DiagnosticsTest, TheTracerKeepsLinesInAWindowUnlessHidden)
{
    // The tracer keeps nothing before the preview is opened. Here there is no page, and the
    // history fills all the same.
    Tracer::livePreview();
    Tracer::add("a", 3);
    Tracer::hide();
    Tracer::add("hidden");
    Tracer::alert("nobody hears this");
    // Each argument is followed by a space, which is where the one at the end comes from.
    EXPECT_THAT(Tracer::history(), ElementsAre("a 3 "));
}

TEST_F(DiagnosticsTest, TheLoggingWindowGetsEscapedTextAsData)
{
    // This reference points into the page object, so the page must not be replaced while the test
    // runs.
    const auto& calls = machine.page.emplace().calls;
    Tracer::add("before the preview");
    EXPECT_THAT(Tracer::history(), IsEmpty());

    Tracer::livePreview();
    Tracer::add("');<script>");
    EXPECT_EQ(calls.at(0).path, "loggingWindow=window.open");
    // Angle brackets are escaped before the text is put in the markup, while the quote and bracket
    // in front stay as they are because the line is passed as an argument.
    EXPECT_THAT(lastPrinted(), EndsWith(">');&lt;script&gt; </span><br />"));
    speak();
    EXPECT_THAT(lastPrinted(), ContainsRegex(R"(\[DiagnosticsTest\.speak\(\):[0-9]+\] x 5 <)"));
    // One call opened the window and two printed a line.
    EXPECT_EQ(calls.size(), 3U);

    // Blocking goes by class name, so an unrelated local type of the same name silences the
    // fixture's own lines.
    struct DiagnosticsTest {
    } namesake;
    Tracer::block(namesake);
    speak();
    EXPECT_EQ(calls.size(), 3U);
    EXPECT_EQ(Tracer::history().size(), 3U);
}

TEST_F(DiagnosticsTest, AHistographScalesItsBarsToTheLargestCount)
{
    Picture image(4, 1, 0xFF0A0A14);
    // Red 10 now counts 4 pixels and green 10 counts 3. The red bar fills all 100 rows and the
    // green one about three quarters, so column 10 turns from red to yellow at row 24.
    image.setPixel(0, 0, 0xFF0A1E14);
    Histograph graph(image, 100, true);
    EXPECT_EQ(graph.pixel(10, 0), 0xFFFF0000);
    EXPECT_EQ(graph.pixel(10, 23), 0xFFFF0000);
    EXPECT_EQ(graph.pixel(10, 24), 0xFFFFFF00);
    EXPECT_EQ(graph.pixel(200, 99), 0xFFFFFFFF);

    // All four pixels have green 0 and red and blue 255, so columns 0 and 255 are full and column
    // 10 is empty.
    graph.setData(Picture(2, 2, 0xFFFF00FF));
    EXPECT_EQ(graph.pixel(0, 0), 0xFF00FF00);
    EXPECT_EQ(graph.pixel(255, 0), 0xFFFF00FF);
    EXPECT_EQ(graph.pixel(10, 99), 0xFF000000);
}

} // namespace
} // namespace glimmora
