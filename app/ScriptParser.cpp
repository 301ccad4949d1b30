/*
 * Reads an automation script into a list of checked ScriptActions, one for each line that is
 * neither blank nor a comment. ParseFile loads the text and hands it to Parse, which cleans a
 * line, splits it into tokens, looks up the verb in the first token and lets FillArguments convert
 * the others. The helpers report a problem as text or an empty optional, and Parse adds the
 * script's name and line number to make a ScriptError. The first bad line throws, so a script is
 * accepted whole or not at all, before any of it runs.
 */
#include "ScriptParser.h"

#include "ScriptError.h"

#include "engine/core/TextFile.h"
#include "engine/core/FloatText.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace
{
// One row of the table that both VerbNamed and VerbList read, so that the accepted names and those
// listed in the error message cannot drift apart.
struct VerbName
{
    const char* Name;
    eScriptVerb Verb;
};

// In the order the usage lists them.
constexpr VerbName VERBS[] = {{"tap", eScriptVerb::Tap},
                              {"type", eScriptVerb::Type},
                              {"key", eScriptVerb::Key},
                              {"tilt", eScriptVerb::Tilt},
                              {"wait", eScriptVerb::Wait},
                              {"screenshot", eScriptVerb::Screenshot},
                              {"expect-text", eScriptVerb::ExpectText},
                              {"tap-text", eScriptVerb::TapText},
                              {"tap-name", eScriptVerb::TapName},
                              {"type-text", eScriptVerb::TypeText},
                              {"expect-visible", eScriptVerb::ExpectVisible},
                              {"expect-hidden", eScriptVerb::ExpectHidden}};

// The three bytes of the UTF-8 mark. Parse takes its length from the string itself when it cuts
// the mark off.
constexpr const char* BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The match is exact, including case: "Tap" is not "tap".
std::optional<eScriptVerb> VerbNamed(const std::string& inName)
{
    for (const VerbName& verb : VERBS)
    {
        if (inName == verb.Name)
        {
            return verb.Verb;
        }
    }
    return std::nullopt;
}

std::string VerbList()
{
    std::string list;
    for (const VerbName& verb : VERBS)
    {
        list += (list.empty() ? "" : ", ") + std::string(verb.Name);
    }
    return list;
}

// Built on the first call and shared afterwards. The map is sorted, so the error message for an
// unknown key lists the names alphabetically.
const std::map<std::string, SDL_Keycode>& KeyNames()
{
    // "back" is the platform's back action (Escape on a desktop keyboard reads the same).
    static const std::map<std::string, SDL_Keycode> keys{
        {"back", SDLK_AC_BACK},  {"enter", SDLK_RETURN},  {"backspace", SDLK_BACKSPACE},
        {"tab", SDLK_TAB},       {"delete", SDLK_DELETE}, {"space", SDLK_SPACE},
        {"escape", SDLK_ESCAPE}, {"left", SDLK_LEFT},     {"right", SDLK_RIGHT},
        {"up", SDLK_UP},         {"down", SDLK_DOWN}};
    return keys;
}

// The usage of each verb, shown when its arguments are wrong.
std::string Usage(eScriptVerb inVerb)
{
    // Without a default case a compiler can warn when a new verb lacks its usage. The return below
    // only serves a value that is no enumerator.
    switch (inVerb)
    {
    case eScriptVerb::Tap:
        return "tap PATH";
    case eScriptVerb::Type:
        return "type PATH TEXT (quote a text with spaces)";
    case eScriptVerb::Key:
        return "key NAME";
    case eScriptVerb::Tilt:
        return "tilt X Y";
    case eScriptVerb::Wait:
        return "wait SECONDS";
    case eScriptVerb::Screenshot:
        return "screenshot FILE";
    case eScriptVerb::ExpectText:
        return "expect-text PATH TEXT (quote a text with spaces)";
    case eScriptVerb::TapText:
        return "tap-text TEXT (quote a text with spaces)";
    case eScriptVerb::TapName:
        return "tap-name NAME (quote a name with spaces)";
    case eScriptVerb::TypeText:
        return "type-text TEXT (quote a text with spaces)";
    case eScriptVerb::ExpectVisible:
        return "expect-visible PATH";
    case eScriptVerb::ExpectHidden:
        return "expect-hidden PATH";
    }
    return "";
}

// Splits a line at spaces and tabs; a double-quoted argument may hold spaces and the escapes \" and \\.
// Returns none, with the problem in outProblem, for an unterminated quote or a quote inside a word.
std::optional<std::vector<std::string>> Tokenize(const std::string& inLine, std::string& outProblem)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    const auto isSpace = [](char inChar) { return inChar == ' ' || inChar == '\t'; };
    while (i < inLine.size())
    {
        if (isSpace(inLine[i]))
        {
            ++i;
            continue;
        }
        std::string token;
        // A quoted argument is kept even when it is empty, so "" counts as an argument; an
        // unquoted one has at least one character.
        if (inLine[i] == '"')
        {
            ++i;
            bool closed = false;
            while (i < inLine.size())
            {
                const char c = inLine[i++];
                if (c == '"')
                {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < inLine.size() && (inLine[i] == '"' || inLine[i] == '\\'))
                {
                    token += inLine[i++];
                    continue;
                }
                token += c;
            }
            if (!closed)
            {
                outProblem = "the quote is not closed";
                return std::nullopt;
            }
            // Without this check "a"b would silently become two arguments, a and b.
            if (i < inLine.size() && !isSpace(inLine[i]))
            {
                outProblem = "a closing quote must end its argument";
                return std::nullopt;
            }
        }
        else
        {
            while (i < inLine.size() && !isSpace(inLine[i]))
            {
                if (inLine[i] == '"')
                {
                    outProblem = "a quote may only start an argument";
                    return std::nullopt;
                }
                token += inLine[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::optional<float> ParseNumber(const std::string& inText)
{
    float value = 0.0f;
    const char* end = inText.data() + inText.size();
    const auto [rest, error] = FloatText::Parse(inText.data(), end, value);
    // Text left over after the number is an error, as in "1s". Infinity and NaN must be refused
    // here: NaN compares false with everything, so it would slip through the range tests in
    // FillArguments.
    if (error != std::errc() || rest != end || !std::isfinite(value))
    {
        return std::nullopt;
    }
    return value;
}

// Fills the verb's fields from its arguments; returns the problem, or empty when they are right.
std::string FillArguments(ScriptAction& ioAction, const std::vector<std::string>& inArguments)
{
    // Parse must have set the verb before the call. A new verb with two arguments has to be added
    // here, or its second argument is refused; the cases below index the arguments relying on this
    // count.
    const std::size_t wanted = ioAction.Verb == eScriptVerb::Type || ioAction.Verb == eScriptVerb::Tilt ||
                                       ioAction.Verb == eScriptVerb::ExpectText
                                   ? 2
                                   : 1;
    if (inArguments.size() != wanted)
    {
        return "expected " + Usage(ioAction.Verb);
    }
    switch (ioAction.Verb)
    {
    case eScriptVerb::Tap:
    case eScriptVerb::ExpectVisible:
    case eScriptVerb::ExpectHidden:
        ioAction.Path = inArguments[0];
        break;
    case eScriptVerb::TapText:
    case eScriptVerb::TapName:
    case eScriptVerb::TypeText:
        // An empty text is refused for these verbs, while type and expect-text below accept one,
        // so a script can expect an empty label with expect-text PATH "".
        if (inArguments[0].empty())
        {
            return "the text is empty; expected " + Usage(ioAction.Verb);
        }
        ioAction.Text = inArguments[0];
        break;
    case eScriptVerb::Type:
    case eScriptVerb::ExpectText:
        ioAction.Path = inArguments[0];
        ioAction.Text = inArguments[1];
        break;
    case eScriptVerb::Screenshot:
        ioAction.Text = inArguments[0];
        break;
    case eScriptVerb::Key:
    {
        const auto key = KeyNames().find(inArguments[0]);
        if (key == KeyNames().end())
        {
            std::string known;
            for (const auto& [name, code] : KeyNames())
            {
                known += (known.empty() ? "" : ", ") + name;
            }
            return "unknown key '" + inArguments[0] + "' (keys: " + known + ")";
        }
        ioAction.Key = key->second;
        break;
    }
    case eScriptVerb::Tilt:
    {
        const auto x = ParseNumber(inArguments[0]);
        const auto y = ParseNumber(inArguments[1]);
        // The missing-number tests must come before the dereferences. Both ends are allowed: "tilt
        // 1 -1" passes and "tilt 1.1 0" fails.
        if (!x || !y || std::abs(*x) > 1.0f || std::abs(*y) > 1.0f)
        {
            return "a tilt is two numbers from -1 to 1 (g), as in: tilt 0.3 0";
        }
        ioAction.Tilt = {*x, *y};
        break;
    }
    case eScriptVerb::Wait:
    {
        const auto seconds = ParseNumber(inArguments[0]);
        // Zero and the maximum itself are both accepted.
        if (!seconds || *seconds < 0.0f || *seconds > ScriptParser::MAX_WAIT_SECONDS)
        {
            return "a wait is a number of seconds from 0 to " +
                   std::to_string(static_cast<int>(ScriptParser::MAX_WAIT_SECONDS));
        }
        ioAction.Seconds = *seconds;
        break;
    }
    }
    // Verbs without a path leave it empty, and front() and back() need a non-empty string, so the
    // emptiness test comes first.
    if (!ioAction.Path.empty() && (ioAction.Path.front() == '/' || ioAction.Path.back() == '/'))
    {
        return "a path names objects from the root, as in Canvas/Panel/Button, without a leading or trailing "
               "/";
    }
    return "";
}

bool IsControl(char inByte)
{
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as below 0x20.
    // The cast keeps accented letters from being refused.
    const auto byte = static_cast<unsigned char>(inByte);
    return (byte < 0x20 && inByte != '\t') || byte == 0x7F;
}

// The same place in two measures: Byte is an index from 0 to fetch the character with, Column is
// for the message. They part after any multi-byte character: in "é" followed by 0x01, the control
// character is at byte 2 and column 2, although the third byte.
struct Position
{
    std::size_t Byte;
    // Counted in characters from 1, as an editor shows it.
    int Column;
};

// Where the first control character other than a tab is (DEL counts as one); none when there is none.
std::optional<Position> ControlCharacterColumn(const std::string& inLine)
{
    int column = 0;
    for (std::size_t i = 0; i < inLine.size(); ++i)
    {
        const auto byte = static_cast<unsigned char>(inLine[i]);
        // Continuation bytes of UTF-8 belong to the character before them.
        if ((byte & 0xC0) != 0x80)
        {
            ++column;
        }
        if (IsControl(inLine[i]))
        {
            return Position{i, column};
        }
    }
    return std::nullopt;
}

std::string Hex(char inByte)
{
    // The high four bits give the first digit and the low four the second: 0x1B becomes "1B". The
    // unsigned byte keeps the index within the 16 digits.
    static const char* const DIGITS = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(inByte);
    return {DIGITS[byte >> 4], DIGITS[byte & 0xF]};
}

// The line with its control characters written as \xNN, so that a message shows them.
std::string Printable(const std::string& inLine)
{
    std::string printable;
    for (const char c : inLine)
    {
        printable += IsControl(c) ? "\\x" + Hex(c) : std::string(1, c);
    }
    return printable;
}

std::string Trimmed(const std::string& inLine)
{
    const auto first = inLine.find_first_not_of(" \t\r");
    // A line of blanks only has no first character to keep, and substr would throw on npos.
    if (first == std::string::npos)
    {
        return "";
    }
    const auto last = inLine.find_last_not_of(" \t\r");
    return inLine.substr(first, last - first + 1);
}
} // namespace

std::vector<ScriptAction> ScriptParser::Parse(const std::string& inText, const std::string& inScriptName)
{
    std::vector<ScriptAction> actions;
    std::istringstream lines(inText);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw))
    {
        // Counted before anything is skipped, so that blank and comment lines keep the numbers an
        // editor shows.
        ++lineNumber;
        if (lineNumber == 1 && raw.starts_with(BYTE_ORDER_MARK))
        {
            // Editors on Windows start UTF-8 files with it; it is not part of the first line.
            raw.erase(0, std::char_traits<char>::length(BYTE_ORDER_MARK));
        }
        // Takes off the carriage return of a Windows line ending. It has to happen before the
        // control character check, which would refuse it.
        if (!raw.empty() && raw.back() == '\r')
        {
            raw.pop_back();
        }
        // Checked before trimming, so that the column counts from the start of the line. Comment
        // lines are checked too.
        if (const auto control = ControlCharacterColumn(raw))
        {
            const char byte = raw[control->Byte];
            // The line is made printable because a raw NUL would cut the message short for whoever
            // reads what() as a C string.
            throw ScriptError(inScriptName, lineNumber, Printable(raw),
                              "a control character (" + std::string(byte == '\0' ? "NUL, " : "") + "0x" +
                                  Hex(byte) + ") at column " + std::to_string(control->Column) +
                                  "; a script is plain text");
        }
        const std::string line = Trimmed(raw);
        // A # starts a comment only at the start of a line. After an action it is one more
        // argument, so "tap A # note" fails on the argument count.
        if (line.empty() || line.front() == '#')
        {
            continue;
        }
        // Builds the error without throwing it; each use below throws the result.
        const auto fail = [&](const std::string& inProblem)
        { return ScriptError(inScriptName, lineNumber, line, inProblem); };

        std::string problem;
        const auto tokens = Tokenize(line, problem);
        if (!tokens)
        {
            throw fail(problem);
        }
        // The line is not empty after trimming, so there is at least one token and front() is
        // valid.
        const auto verb = VerbNamed(tokens->front());
        if (!verb)
        {
            throw fail("unknown action '" + tokens->front() + "' (actions: " + VerbList() + ")");
        }
        ScriptAction action;
        action.Verb = *verb;
        action.Line = lineNumber;
        action.Source = line;
        problem = FillArguments(action, std::vector<std::string>(tokens->begin() + 1, tokens->end()));
        if (!problem.empty())
        {
            throw fail(problem);
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

std::vector<ScriptAction> ScriptParser::ParseFile(const std::string& inPath)
{
    std::optional<std::string> text;
    std::string problem = "the script file does not exist";
    try
    {
        text = TextFile::Read(inPath);
    }
    catch (const std::runtime_error& error)
    {
        // Replaces the default problem, which stands when the read yields no text without
        // throwing.
        problem = error.what();
    }
    if (!text)
    {
        throw ScriptError(inPath, 0, "(file)", problem);
    }
    return Parse(*text, inPath);
}
