#include "foundation/console/Console.h"

#include "foundation/diagnostics/Trace.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// Every property's value is its own name in angle brackets, and every method writes out how it was called.
struct Mirror final : ICommandRoot {
    Property property(std::string_view name) override
    {
        if (name == "missing")
            return {};
        return {[text = '<' + std::string(name) + '>'] { return Value(text); }, {}};
    }

    // An empty method is what the console reports as "no method", while `fail` throws so that the
    // message of an exception can be followed to the error list.
    Method method(std::string_view name) override
    {
        if (name == "missing")
            return {};
        return [name = std::string(name)](const std::vector<Value>& arguments) -> Value {
            if (name == "fail")
                throw std::runtime_error("It broke");
            return name + '{' + toText(arguments) + '}';
        };
    }
};

class ConsoleTest : public AppTest {
protected:
    // Row 0 is the input row at the bottom, and higher indexes go upwards to older output, so row
    // 1 holds the newest line.
    TextField& row(std::size_t index) { return *findAll<TextField>(*console).at(index); }

    void enter(const std::string& command)
    {
        // Clicking an output row must move the typing focus to the input row, since the text typed
        // next is expected in row 0.
        click(row(5));
        row(0).setText("");
        type(command);
        pressKey(Key::ENTER);
    }

    Mirror root;
    std::shared_ptr<Console> console = stage().add<Console>(root);
};

TEST_F(ConsoleTest, ShowsEachCommandUnderItsResult)
{
    // Commas split arguments even inside quotes, so `"a,b"` arrives as two broken halves that both
    // give null. Spaces around an argument belong to its name, and a call that is not closed is
    // read as a plain property name.
    const std::pair<std::string, std::string> cases[] = {
        {"foo(a, \"b\")", "foo{<a>,b}"},
        {"f(g(x, z), y)", "f{g{<x>,<z>},<y>}"},
        {"f() and so on", "f{}"},
        {"a(b)c(d)", "a(b)c{<d>}"},
        {"a(b)c(d", "a{<b>}"},
        {"f(x", "<f(x>"},
        {")f(x)", ")f{<x>}"},
        {"12", "<12>"},
        {"a.b", "<a.b>"},
        {"f(  a,b )", "f{< a>,<b >}"},
        {"f(,)", "f{<>,<>}"},
        {"f(\"a,b\")", "f{null,null}"},
        {"f(\")", "f{null}"},
        {"missing", "null"},
        {"\"text\"", "\"text\",became,text"},
    };
    for (const auto& [command, result] : cases) {
        enter(command);
        EXPECT_EQ(row(0).text(), "");
        EXPECT_EQ(row(1).text(), command);
        EXPECT_THAT(row(2).text(), EndsWith("] " + result));
    }
}

TEST_F(ConsoleTest, ACommandThatFailsStaysInTheInputRow)
{
    const auto nested = [](std::size_t depth) { return std::string(depth, '(') + std::string(depth, ')'); };
    // 2000 levels make 4000 characters, which pass the length limit and fail on depth; 50,000
    // levels make 100,000 characters and fail on length.
    const std::pair<std::string, std::string> cases[] = {{"f(missing())", "no method"},
                                                         {"fail()", "It broke"},
                                                         {nested(2000), "too deeply"},
                                                         {nested(50'000), "too long"}};
    for (const auto& [command, reason] : cases) {
        enter(command);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(reason)));
        // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 100,000
        // characters.
        EXPECT_TRUE(row(0).text() == command);
        EXPECT_FALSE(console->textLines().front() == command);
    }
}

TEST_F(ConsoleTest, KeepsTheLatestLinesWhileItExists)
{
    EXPECT_THAT(console->textLines(), ElementsAre(EndsWith("Console initialized")));
    for (int line = 1; line <= 500; ++line)
        console->print("line", line);
    EXPECT_EQ(console->textLines().size(), 500u);
    EXPECT_EQ(console->textLines().back(), "line,1");
    EXPECT_EQ(row(9).text(), "line,492");

    const std::string traced = dtrace("a", 3);
    EXPECT_EQ(row(1).text(), traced);

    // The exchange clears the fixture's pointer, and the returned temporary keeps the console
    // alive until its removal has finished.
    std::exchange(console, nullptr)->removeFromParent();
    EXPECT_EQ(Console::singleton, nullptr);
    EXPECT_THAT(dtrace("unheard"), EndsWith("unheard"));
}

TEST_F(ConsoleTest, FillsABandInFrontOfItsSiblings)
{
    stage().add<Sprite>();
    EXPECT_EQ(stage().children().back(), console);
    EXPECT_EQ(console->getBounds(stage()), (Rect{0, 0, 1280, 160}));

    resize(900, 600);
    console->setLinesToDisplay(6);
    // Six rows of 16 pixels make 96, and the input row is the last of them, starting at 80.
    EXPECT_EQ(console->getBounds(stage()), (Rect{0, 0, 900, 96}));
    EXPECT_EQ(row(0).getBounds(stage()).y, 80);

    click(row(3));
    console->toggle();
    type("unseen");
    EXPECT_FALSE(isShown(*console));
    EXPECT_EQ(row(0).text(), "");
}

} // namespace
} // namespace glimmora
