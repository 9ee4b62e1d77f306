/*
 * Tests the text layer under the records: writing and reading numbers, undoing percent escapes and
 * parsing XML. Most cases are tables of input and exact result, joined by a round trip over
 * pseudo-random numbers and by documents built to be nested far too deeply. Errors are checked by
 * a piece of their message, which includes the line where the fault lies.
 */
#include "Throws.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Unescape.h"
#include "foundation/xml/XmlParser.h"

#include <bit>
#include <random>

namespace glimmora {
namespace {

std::string repeated(std::string_view piece, int times)
{
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

TEST(NumberText, WritesTheShortestDigitsAndAnExponentOnlyAtTheExtremes)
{
    // Plain digits are used from 1e-6 up to just below 1e21, and an exponent outside that range.
    // Negative zero loses its sign, which the round trip below does not notice because -0.0 ==
    // 0.0.
    const std::pair<double, const char*> cases[] = {
        {10, "10"},
        {-28, "-28"},
        {16744192, "16744192"},
        {0.1 + 0.2, "0.30000000000000004"},
        {86.75, "86.75"},
        {0.0003 * 0.33 * 0.33 * 0.33, "0.000010781099999999999"},
        {1e-6, "0.000001"},
        {5e-7, "5e-7"},
        {1.2e20, "120000000000000000000"},
        {1e21, "1e+21"},
        {-1.5e21, "-1.5e+21"},
        {-0.0, "0"},
        {NAN, "NaN"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberToText(value), text);
}

TEST(NumberText, ReadsNumbersAndNothingElse)
{
    // White space around the number, a leading plus and a bare point on one side are accepted. Too
    // large a value becomes infinity.
    const std::pair<const char*, double> cases[] = {
        {".92", 0.92},          {"7.", 7},
        {" \t+1E+3\n", 1000},   {"-5e-7", -5e-7},
        {"0Xff7F00", 16744192}, {"-Infinity", -INFINITY},
        {"1e999", INFINITY},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(textToNumber(text), value) << text;
    // The whole text must be a number, so "12px" is refused and not read as 12, and a hexadecimal
    // number takes no sign.
    for (const char* text : {"", ".", "NaN", "inf", "1e", "1 2", "--1", "+-1", "12px", "0x", "0x1g", "-0x1", "1,5"})
        EXPECT_TRUE(std::isnan(textToNumber(text))) << text;
}

TEST(NumberText, AnyRealSurvivesTheRoundTrip)
{
    // The fixed seed gives the same numbers in each run, so a failure can be repeated.
    std::mt19937_64 bits(1);
    for (int i = 0; i < 5000; ++i) {
        // Any bit pattern, mostly of extreme size; the NaNs among them are skipped, as they would
        // not equal themselves.
        const double wild = std::bit_cast<double>(bits());
        // A 64-bit integer scaled by 2^-95 to 2^14, so values stay below 2^78, about 3e23, and
        // fall on both sides of the points where the notation changes.
        const double tame = std::ldexp(static_cast<double>(bits()), i % 110 - 95);
        for (const double value : {wild, tame}) {
            if (!std::isnan(value)) {
                ASSERT_EQ(textToNumber(numberToText(value)), value);
            }
        }
    }
}

TEST(Unescape, DecodesCharactersRatherThanBytes)
{
    // `%e9` is the character U+00E9, not a byte of UTF-8, and the two halves of a surrogate pair
    // join into one character.
    EXPECT_EQ(unescape("a%20b+%e9%u20AC%uD83D%uDE00"), "a b+é€😀");
    EXPECT_EQ(unescape("%zz %u12 %-1 100%"), "%zz %u12 %-1 100%");
    // The escaped A separates the halves, so each is replaced on its own.
    EXPECT_EQ(unescape("%uD83D%41%uDE00"), "\uFFFDA\uFFFD");
}

TEST(Xml, ReadsElementsByPathAndSkipsWhatIsNotContent)
{
    const XmlElement root = parseXmlDocument("\xEF\xBB\xBF<?xml version='1.0'?><!DOCTYPE xml><!-- <a> -->\n"
                                             "<xml><?pi <b>?><face k=' &lt;&#65;> '>\n <next> <![CDATA[<b>]]> </next>"
                                             "<next>2</next></face></xml>");
    // Space around the element's text is trimmed, although here it surrounds a CDATA section; the
    // attribute below keeps its spaces. Of two matching elements the first is returned.
    EXPECT_EQ(root.find("face/next")->text, "<b>");
    EXPECT_EQ(root.find("face")->attribute("k"), " <A> ");
    EXPECT_EQ(root.find("face")->childrenNamed("next").size(), 2U);
    EXPECT_EQ(root.find("face/back/far"), nullptr);
}

TEST(Xml, SaysWhatIsWrongAndWhere)
{
    // The last document is given its length of 6, as the zero byte would otherwise end the string
    // early.
    const std::pair<std::string, const char*> cases[] = {
        {"<a>\n<b>\n</a></b>", "closing tag name on line 3"},
        {"<a>\n<b c='", "line 2"},
        {"", "one root"},
        {"<a/><b/>", "one root"},
        {"plain", "line 1"},
        {"<a>\n\xFF</a>", "not UTF-8 on line 2"},
        {std::string("<a/>\0<", 6), "zero byte"},
    };
    for (const auto& [document, fault] : cases)
        EXPECT_THAT([text = document] { parseXmlDocument(text); }, throwsSaying(fault));
}

TEST(Xml, RefusesAbsurdNestingHoweverItIsDisguised)
{
    // The limit itself is still allowed, and the thousand siblings below show that closed elements
    // do not add to the depth.
    EXPECT_NO_THROW(parseXmlDocument(repeated("<a>", MAX_XML_DEPTH) + repeated("</a>", MAX_XML_DEPTH)));
    EXPECT_NO_THROW(parseXmlDocument("<a>" + repeated("<b c='>'/><d></d>", 1000) + "</a>"));
    // Each piece opens one level and hides something like an end of tag in an attribute, comment,
    // CDATA section, instruction or declaration. Counting those as closings would keep the depth
    // low and miss the nesting.
    for (const char* level : {"<a>", "<a b='/>'>", "<a='>'/>", "<a b'='x' >'/>", "<a><!--</a>-->",
                              "<a><![CDATA[</a>]]>", "<a b='</a>'>", "<a><?p </a>?>", "<a><!x </a>"})
        EXPECT_THAT([&] { parseXmlDocument(repeated(level, 100'000)); }, throwsSaying("too deeply")) << level;
    // The doctype mixes brackets and a comment mark, so the test asks for an error of the parser's
    // own type and leaves the message open.
    EXPECT_THROW(parseXmlDocument("<!DOCTYPE a [><!-- ]>" + repeated("<a>", 100'000)), XmlError);
}

} // namespace
} // namespace glimmora
