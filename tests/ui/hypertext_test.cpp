/*
 * Each parse_hypertext case is checked through parameterised tables. A ParseCase pairs some
 * content with the expected runs, written in describe's compact notation, and with the expected
 * list of link addresses. describe flattens a parsed document's runs into one string, so a whole
 * run sequence compares in a single check, and each label names its instance through
 * test::names_from. The tables cover line ends, entities, links and malformed markup. A last test
 * checks that the addresses are taken from the content exactly as written.
 */
#include "ui/hypertext/hypertext.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/test_names.hpp"

namespace pixtallo::ui {
namespace {

// The runs written compactly: text as itself, "|" a line break, ">" a tab, [n:text] a text run
// of link n.
std::string describe(const Hypertext& document) {
    std::string out;
    for (const Run& run : document.runs) {
        // Break and tab runs show as one marker each, and only text runs show their text, so
        // "a\tb" becomes "a>b".
        std::string piece = run.kind == RunKind::LineBreak ? "|"
                            : run.kind == RunKind::Tab     ? ">"
                                                           : run.text;
        // A linked run is wrapped with its link index, so link 0's text "cd" becomes "[0:cd]". A
        // link that spans a break shows each of its runs wrapped separately, as in
        // "[0:x][0:|][0:y]".
        out += run.link ? "[" + std::to_string(*run.link) + ":" + piece + "]" : piece;
    }
    return out;
}

struct ParseCase {
    std::string content;
    // Written in describe's notation; links[n] below is the address of every run marked n here.
    std::string runs;
    std::vector<std::string> links;
    std::string label;
};

class ParseHypertext : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseHypertext, GivesRunsAndLinks) {
    const Hypertext document = parse_hypertext(GetParam().content);
    EXPECT_EQ(describe(document), GetParam().runs);
    EXPECT_EQ(document.links, GetParam().links);
}

// A CR LF pair and a lone LF each give one break, and <br> gives one in either case and with a
// slash. Tags other than links and breaks vanish but keep their inner text.
INSTANTIATE_TEST_SUITE_P(
    Text, ParseHypertext,
    testing::Values(ParseCase{"", "", {}, "Empty"}, ParseCase{"a  b", "a  b", {}, "Blanks"},
                    ParseCase{"one\r\ntwo", "one|two", {}, "CrLf"},
                    ParseCase{"a\tb", "a>b", {}, "Tab"},
                    ParseCase{"\n\n", "||", {}, "TwoLineFeeds"},
                    ParseCase{"x<br>y<BR/>z", "x|y|z", {}, "BrTags"},
                    ParseCase{"<p>p</p><b>b</b>", "pb", {}, "OtherTagsDropped"},
                    ParseCase{"使用说明：\r\n     1、", "使用说明：|     1、", {}, "ChineseNotes"}),
    test::names_from(&ParseCase::label));

// Known named and numeric entities become their UTF-8 characters. Anything else is kept byte for
// byte: an unknown name, a bad hex digit, code 0, code 1114112 (one past 0x10FFFF), and an entity
// without its semicolon.
INSTANTIATE_TEST_SUITE_P(
    Entities, ParseHypertext,
    testing::Values(ParseCase{"&amp;&lt;&gt;&quot;&#39;&apos;", "&<>\"''", {}, "CommonEntities"},
                    ParseCase{"a&nbsp;b", "a\u00A0b", {}, "NoBreakSpace"},
                    ParseCase{"&#20013;&#x6587;", "中文", {}, "DecimalAndHexCodes"},
                    ParseCase{"&unknown; &#xZZ; &#0; &#1114112; & x",
                              "&unknown; &#xZZ; &#0; &#1114112; & x",
                              {},
                              "UnknownAndInvalidKept"},
                    ParseCase{"&amp", "&amp", {}, "NoSemicolonKept"}),
    test::names_from(&ParseCase::label));

// Blanks around an unquoted value are trimmed, but blanks in the link text stay. Tag and attribute
// names match in any case, and a quoted value may hold blanks and '>', while a quote left open
// ends at the next '>'. A link with no href, or an empty one, still takes an index and an empty
// address, and "href=" inside another attribute's value does not count.
INSTANTIATE_TEST_SUITE_P(
    Links, ParseHypertext,
    testing::Values(
        ParseCase{"  <a href=http://x.example/>官方主页</a>  ",
                  "  [0:官方主页]  ",
                  {"http://x.example/"},
                  "LinkInBlanks"},
        ParseCase{"<a href= tencent://m/?uin=1&Site=s&Menu=yes>QQ  </a>",
                  "[0:QQ  ]",
                  {"tencent://m/?uin=1&Site=s&Menu=yes"},
                  "BlankBeforeAddress"},
        ParseCase{"<a href=http://x/latest.htm >new</a>",
                  "[0:new]",
                  {"http://x/latest.htm"},
                  "BlankAfterAddress"},
        ParseCase{
            "<A HREF = \"a b>c\" class=x>q</A>", "[0:q]", {"a b>c"}, "QuotedAddressInUpperCaseTag"},
        ParseCase{"<a href=\"unterminated>q</a>", "[0:q]", {"unterminated"}, "UnterminatedQuote"},
        ParseCase{
            "<a>none</a><a href=>empty</a>", "[0:none][1:empty]", {"", ""}, "NoAndEmptyAddress"},
        ParseCase{"<a href=1>x<br>y</a>z", "[0:x][0:|][0:y]z", {"1"}, "LineBreakInsideLink"},
        ParseCase{
            "<a class=\"href=no\" href=yes>t</a>", "[0:t]", {"yes"}, "HrefInsideAnotherValue"}),
    test::names_from(&ParseCase::label));

// Text that never forms a complete tag is kept literally, but an empty tag or a closing tag with
// no open link is dropped. The NUL case is built with an explicit length, because a plain literal
// would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ParseHypertext,
    testing::Values(ParseCase{"a < b", "a < b", {}, "LoneLessThan"},
                    ParseCase{"a > b", "a > b", {}, "LoneGreaterThan"},
                    ParseCase{"<a href=x", "<a href=x", {}, "UnclosedTag"},
                    ParseCase{"<", "<", {}, "LessThanAlone"}, ParseCase{"<>x", "x", {}, "EmptyTag"},
                    ParseCase{"</a>x", "x", {}, "StrayClosingTag"},
                    ParseCase{"<a href=\"x>y", "[0:y]", {"x"}, "UnterminatedQuoteToTheEnd"},
                    ParseCase{std::string("a\0b", 3), std::string("a\0b", 3), {}, "NulByte"}),
    test::names_from(&ParseCase::label));

// Addresses are not entity-decoded. "q&amp;x" must appear literally in the content, so an address
// decoded to "q&x" would fail the search, and the same holds for "&Site=" in the first link.
TEST(ParseHypertext, EveryLinkAddressIsPartOfTheContent) {
    const std::string content =
        "  <a href= tencent://message/?uin=800012345&Site=pixtallo&Menu=yes>QQ客服在线  </a>  "
        "  <a href=\"q&amp;x\">y</a>";
    for (const std::string& address : parse_hypertext(content).links) {
        EXPECT_NE(content.find(address), std::string::npos) << address;
    }
}

}  // namespace
}  // namespace pixtallo::ui
