/*
 * Keeps integers by key in memory and mirrors them to one JSON file. Open comes first: it sets the
 * path and fills the map, after which reads are answered from memory and each change rewrites the
 * whole file. A file that cannot be parsed is moved aside, and the next save creates a new one.
 */
#include "SettingsStore.h"

#include "JSONReader.h"
#include "Log.h"
#include "TextFile.h"

#include <map>
#include <nlohmann/json.hpp>

namespace
{
std::string g_path;
std::map<std::string, int> g_values;

void Save()
{
    if (g_path.empty())
    {
        Log::Error("Settings store used before it was opened; the value is kept in memory only");
        return;
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // The map yields its keys sorted and ordered_json keeps that order, so equal values give equal
    // text.
    for (const auto& [key, value] : g_values)
    {
        json[key] = value;
    }
    TextFile::WriteAtomically(g_path, json.dump(4));
}

void SetAside(const std::string& inProblem)
{
    const std::string aside = TextFile::MoveAside(g_path);
    Log::Error("Settings file " + g_path + " is unreadable (" + inProblem + "); moved to " + aside);
}
} // namespace

void SettingsStore::Open(const std::string& inFolder)
{
    g_path = inFolder + FILE_NAME;
    // Cleared before reading, so that each early return leaves an empty store and not the values
    // of a folder opened earlier.
    g_values.clear();
    nlohmann::json json;
    try
    {
        const auto text = TextFile::Read(g_path);
        // An empty file counts as an empty store and is not set aside.
        if (!text || text->empty())
        {
            return;
        }
        json = JSONReader::Parse(*text);
    }
    catch (const UnsuitableFileError& error)
    {
        SetAside(error.what());
        return;
    }
    catch (const JSONReadError& error)
    {
        SetAside(error.what());
        return;
    }
    if (!json.is_object())
    {
        SetAside(std::string("expected an object of keys, found ") + json.type_name());
        return;
    }
    // One bad value costs only its own key.
    for (const auto& [key, value] : json.items())
    {
        // A file with "volume": 7 and "name": "x" yields volume and a warning about name. The
        // skipped key vanishes from the file at the next save, which writes only g_values.
        if (const std::optional<int> number = JSONReader::ToInt32(value))
        {
            g_values[key] = *number;
        }
        else
        {
            Log::Warning("Settings file " + g_path + ": key " + JSONReader::Excerpt(nlohmann::json(key)) +
                         " holds " + JSONReader::Excerpt(value) +
                         ", not a 32-bit integer; it is treated as missing");
        }
    }
}

int SettingsStore::GetInt(const std::string& inKey)
{
    const auto it = g_values.find(inKey);
    return it == g_values.end() ? 0 : it->second;
}

void SettingsStore::SetInt(const std::string& inKey, int inValue)
{
    g_values[inKey] = inValue;
    Save();
}

bool SettingsStore::HasKey(const std::string& inKey)
{
    return g_values.count(inKey) != 0;
}

void SettingsStore::DeleteKey(const std::string& inKey)
{
    // Deleting an unknown key does not touch the file.
    if (g_values.erase(inKey) != 0)
    {
        Save();
    }
}
