#include "ScriptParser.h"

#include "ScriptError.h"

#include "engine/core/TextFile.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace
{
const std::map<std::string, eScriptVerb>& Verbs()
{
    static const std::map<std::string, eScriptVerb> verbs{{"tap", eScriptVerb::Tap},
                                                          {"type", eScriptVerb::Type},
                                                          {"key", eScriptVerb::Key},
                                                          {"tilt", eScriptVerb::Tilt},
                                                          {"wait", eScriptVerb::Wait},
                                                          {"screenshot", eScriptVerb::Screenshot},
                                                          {"expect-text", eScriptVerb::ExpectText}};
    return verbs;
}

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
    const auto [rest, error] = std::from_chars(inText.data(), end, value);
    if (error != std::errc() || rest != end || !std::isfinite(value))
    {
        return std::nullopt;
    }
    return value;
}

// Fills the verb's fields from its arguments; returns the problem, or empty when they are right.
std::string FillArguments(ScriptAction& ioAction, const std::vector<std::string>& inArguments)
{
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
        ioAction.Path = inArguments[0];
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
        if (!seconds || *seconds < 0.0f || *seconds > ScriptParser::MAX_WAIT_SECONDS)
        {
            return "a wait is a number of seconds from 0 to " +
                   std::to_string(static_cast<int>(ScriptParser::MAX_WAIT_SECONDS));
        }
        ioAction.Seconds = *seconds;
        break;
    }
    }
    if (!ioAction.Path.empty() && (ioAction.Path.front() == '/' || ioAction.Path.back() == '/'))
    {
        return "a path names objects from the root, as in Canvas/Panel/Button, without a leading or trailing "
               "/";
    }
    return "";
}

std::string Trimmed(const std::string& inLine)
{
    const auto first = inLine.find_first_not_of(" \t\r");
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
        ++lineNumber;
        const std::string line = Trimmed(raw);
        if (line.empty() || line.front() == '#')
        {
            continue;
        }
        const auto fail = [&](const std::string& inProblem)
        { return ScriptError(inScriptName, lineNumber, line, inProblem); };

        std::string problem;
        const auto tokens = Tokenize(line, problem);
        if (!tokens)
        {
            throw fail(problem);
        }
        const auto verb = Verbs().find(tokens->front());
        if (verb == Verbs().end())
        {
            throw fail("unknown action '" + tokens->front() +
                       "' (actions: tap, type, key, tilt, wait, screenshot, expect-text)");
        }
        ScriptAction action;
        action.Verb = verb->second;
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
        problem = error.what();
    }
    if (!text)
    {
        throw ScriptError(inPath, 0, "(file)", problem);
    }
    return Parse(*text, inPath);
}
