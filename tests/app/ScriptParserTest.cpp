/*
 * Checks how script text becomes a list of actions, and how a line that cannot be read is
 * reported. The accepted scripts are compared field by field, while the refused ones go through a
 * helper that turns the thrown error into its message. Those messages have a fixed shape,
 * name:line: text: problem, and the tables check the part up to the problem exactly and the
 * problem itself by a search. No scene is needed, as parsing only reads text.
 */
#include "app/ScriptParser.h"
#include "app/ScriptError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Returns the message of the ScriptError that parsing throws. The fallback text matches none of
// the expected prefixes, so a script accepted by mistake fails the comparison and shows why.
// Exceptions of other types pass through and fail the test.
std::string ParseError(const std::string& inScript)
{
    try
    {
        ScriptParser::Parse(inScript, "test.txt");
    }
    catch (const ScriptError& error)
    {
        return error.what();
    }
    return "(no error)";
}

TEST(ScriptParserTest, ReadsEachActionWithItsArguments)
{
    const std::string script = "# a comment\n"
                               "\n"
                               "tap Menu/MemoryList/Play\n"
                               "  type \"Profile/Name Field\" \"Ana Maria\"  \n"
                               "key back\r\n"
                               "tilt 0.3 -1\n"
                               "wait 1.5\n"
                               "screenshot out.png\n"
                               "expect-text Menu/Level \"Level \\\"2\\\" \\\\ 9\"\n"
                               "tap-text \"Memory list\"\n"
                               "tap-name \"Card 1x3\"\n"
                               "type-text AB12\n"
                               "expect-visible Menu/Home\n"
                               "expect-hidden \"Menu/Score Panel\"\n";
    const std::vector<ScriptAction> actions = ScriptParser::Parse(script, "test.txt");
    ASSERT_EQ(actions.size(), 12u);

    EXPECT_EQ(actions[0].Verb, eScriptVerb::Tap);
    EXPECT_EQ(actions[0].Path, "Menu/MemoryList/Play");
    EXPECT_EQ(actions[0].Line, 3);

    EXPECT_EQ(actions[1].Verb, eScriptVerb::Type);
    EXPECT_EQ(actions[1].Path, "Profile/Name Field");
    EXPECT_EQ(actions[1].Text, "Ana Maria");
    // Source keeps the quotes but loses the spaces around the line, so an error shows the line as
    // it was written without its indentation.
    EXPECT_EQ(actions[1].Source, "type \"Profile/Name Field\" \"Ana Maria\"");

    // This line ends in a carriage return and a newline. The name is only recognised if the
    // carriage return is dropped.
    EXPECT_EQ(actions[2].Key, SDLK_AC_BACK);
    EXPECT_EQ(actions[3].Tilt, glm::vec2(0.3f, -1.0f));
    EXPECT_FLOAT_EQ(actions[4].Seconds, 1.5f);
    EXPECT_EQ(actions[5].Text, "out.png");

    EXPECT_EQ(actions[6].Verb, eScriptVerb::ExpectText);
    EXPECT_EQ(actions[6].Text, "Level \"2\" \\ 9");
    EXPECT_EQ(actions[6].Line, 9);

    EXPECT_EQ(actions[7].Verb, eScriptVerb::TapText);
    EXPECT_EQ(actions[7].Text, "Memory list");
    EXPECT_EQ(actions[8].Verb, eScriptVerb::TapName);
    EXPECT_EQ(actions[8].Text, "Card 1x3");
    EXPECT_EQ(actions[9].Verb, eScriptVerb::TypeText);
    EXPECT_EQ(actions[9].Text, "AB12");
    EXPECT_EQ(actions[10].Verb, eScriptVerb::ExpectVisible);
    EXPECT_EQ(actions[10].Path, "Menu/Home");
    EXPECT_EQ(actions[11].Verb, eScriptVerb::ExpectHidden);
    EXPECT_EQ(actions[11].Path, "Menu/Score Panel");
}

TEST(ScriptParserTest, ABadLineStopsTheScriptWithItsNumberTextAndProblem)
{
    struct Case
    {
        std::string Line;
        std::string Problem;
    };
    // Several cases sit just past a limit: 601 where a wait may last 600, a tilt of 1.5 where 1 is
    // the most. Others look like numbers but must not pass, such as nan, inf and 1.5s, whose first
    // characters alone would read as 1.5. Each Problem is only a part of the message, long enough
    // to tell the reason.
    const Case cases[] = {
        {"jump Menu/Play", "unknown action 'jump'"},
        {"Tap Menu/Play", "unknown action 'Tap'"},
        {"tap", "expected tap PATH"},
        {"tap Menu/Play now", "expected tap PATH"},
        {"tap /Menu/Play", "a path names objects from the root"},
        {"tap Menu/Play/", "a path names objects from the root"},
        {"type Profile/Name Ana Maria", "expected type PATH TEXT (quote a text with spaces)"},
        {"type Profile/Name", "expected type PATH TEXT"},
        {"type Profile/Name \"Ana", "the quote is not closed"},
        {"type Profile/Name \"Ana\"Maria", "a closing quote must end its argument"},
        {"type Profile/Name Ana\"Maria\"", "a quote may only start an argument"},
        {"key", "expected key NAME"},
        {"key jump", "unknown key 'jump' (keys: back,"},
        {"tilt 0.3", "expected tilt X Y"},
        {"tilt 0.3 north", "a tilt is two numbers from -1 to 1"},
        {"tilt 1.5 0", "a tilt is two numbers from -1 to 1"},
        {"tilt nan 0", "a tilt is two numbers from -1 to 1"},
        {"wait", "expected wait SECONDS"},
        {"wait soon", "a wait is a number of seconds from 0 to 600"},
        {"wait -1", "a wait is a number of seconds"},
        {"wait 1.5s", "a wait is a number of seconds"},
        {"wait 601", "a wait is a number of seconds"},
        {"wait inf", "a wait is a number of seconds"},
        {"screenshot", "expected screenshot FILE"},
        {"expect-text Menu/Level Level 2", "expected expect-text PATH TEXT"},
        {"expect-text Menu/Level", "expected expect-text PATH TEXT"},
        {"tap-text", "expected tap-text TEXT (quote a text with spaces)"},
        {"tap-text Memory list", "expected tap-text TEXT"},
        {"tap-text \"\"", "the text is empty; expected tap-text TEXT"},
        {"tap-name", "expected tap-name NAME"},
        {"tap-name \"\"", "the text is empty; expected tap-name NAME"},
        {"type-text", "expected type-text TEXT"},
        {"type-text \"\"", "the text is empty"},
        {"expect-visible", "expected expect-visible PATH"},
        {"expect-hidden Menu/Home Menu/Play", "expected expect-hidden PATH"},
        {"expect-hidden /Menu/Home", "a path names objects from the root"},
        {"tap-txt Play", "unknown action 'tap-txt' (actions: tap, type, key, tilt, wait, screenshot, "
                         "expect-text, tap-text, tap-name, type-text, expect-visible, expect-hidden)"},
    };
    for (const Case& c : cases)
    {
        // Good lines, a comment and a blank line before it: the bad line is line 4.
        const std::string message = ParseError("wait 0\n# comment\n\n" + c.Line + "\ntap Never/Read\n");
        // The prefix is compared exactly and the problem is searched for only behind it, so words
        // in the quoted script line cannot pass for the explanation.
        const std::string where = "test.txt:4: " + c.Line + ": ";
        EXPECT_EQ(message.substr(0, where.size()), where);
        EXPECT_NE(message.find(c.Problem, where.size()), std::string::npos) << message;
    }
}

TEST(ScriptParserTest, AByteOrderMarkAtTheStartIsSkipped)
{
    // These three bytes are the UTF-8 byte order mark. Source must come back without them, or the
    // first word would not be a known action.
    const std::vector<ScriptAction> actions =
        ScriptParser::Parse("\xEF\xBB\xBFtap-text Play\r\nwait 1\r\n", "bom.txt");
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].Verb, eScriptVerb::TapText);
    EXPECT_EQ(actions[0].Source, "tap-text Play");
    // Anywhere else it is no mark but a character of an argument.
    EXPECT_EQ(ScriptParser::Parse("wait 0\ntap-text \xEF\xBB\xBFPlay\n", "bom.txt")[1].Text,
              "\xEF\xBB\xBFPlay");
}

TEST(ScriptParserTest, AControlCharacterIsReportedByItsLineAndColumn)
{
    struct Case
    {
        std::string Line;
        std::string Shown;
        std::string Problem;
    };
    using namespace std::string_literals;
    // The s suffix matters for the first case: it makes a std::string that keeps the NUL, where a
    // plain literal would end after "tap ". The carriage return is refused here because it stands
    // inside a line and not at its end, and the case starting with # shows that comments are
    // checked too.
    const Case cases[] = {
        {"tap \0Menu"s, "tap \\x00Menu", "a control character (NUL, 0x00) at column 5"},
        // Columns count characters, not bytes: "中文" is six bytes and two columns.
        {"tap-text 中文\x01", "tap-text 中文\\x01", "a control character (0x01) at column 12"},
        {"wait 1\rwait 2", "wait 1\\x0Dwait 2", "(0x0D) at column 7"},
        {"# note \x1B[0m", "# note \\x1B[0m", "(0x1B) at column 8"},
        {"key back\x7F", "key back\\x7F", "(0x7F) at column 9"},
    };
    for (const Case& c : cases)
    {
        const std::string message = ParseError("wait 0\n" + c.Line + "\n");
        // The unreadable character appears as a visible escape in the quoted line, so the expected
        // text is written out separately from the input.
        const std::string where = "test.txt:2: " + c.Shown + ": ";
        EXPECT_EQ(message.substr(0, where.size()), where);
        EXPECT_NE(message.find(c.Problem, where.size()), std::string::npos) << message;
    }
    // A tab is a space between arguments.
    EXPECT_EQ(ScriptParser::Parse("tilt\t0.3\t0\n", "test.txt").size(), 1u);
}

TEST(ScriptParserTest, AScriptFileThatCannotBeReadIsAnError)
{
    const std::string missing = (std::filesystem::temp_directory_path() / "no-such-script.txt").string();
    try
    {
        ScriptParser::ParseFile(missing);
        // Reached only if no error was thrown, in which case nothing else would fail the test.
        ADD_FAILURE() << "read a missing file";
    }
    catch (const ScriptError& error)
    {
        EXPECT_EQ(error.Line(), 0);
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("does not exist"), std::string::npos) << error.what();
    }
}

TEST(ScriptParserTest, AnEmptyScriptHasNoActions)
{
    EXPECT_TRUE(ScriptParser::Parse("", "empty.txt").empty());
    // A comment may be indented, and lines of nothing but spaces are skipped like empty ones.
    EXPECT_TRUE(ScriptParser::Parse("# only\n   \n\t# comments\n", "empty.txt").empty());
}
} // namespace
