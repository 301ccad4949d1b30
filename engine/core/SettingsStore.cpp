#include "SettingsStore.h"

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
    for (const auto& [key, value] : g_values)
    {
        json[key] = value;
    }
    TextFile::WriteAtomically(g_path, json.dump(4));
}
} // namespace

void SettingsStore::Open(const std::string& inFolder)
{
    g_path = inFolder + FILE_NAME;
    g_values.clear();
    const auto text = TextFile::Read(g_path);
    if (!text || text->empty())
    {
        return;
    }
    try
    {
        const auto json = nlohmann::json::parse(*text);
        for (const auto& [key, value] : json.items())
        {
            g_values[key] = value.get<int>();
        }
    }
    catch (const nlohmann::json::exception& error)
    {
        g_values.clear();
        const std::string aside = TextFile::MoveAside(g_path);
        Log::Error("Settings file " + g_path + " is unreadable (" + error.what() + "); moved to " + aside);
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
    if (g_values.erase(inKey) != 0)
    {
        Save();
    }
}
