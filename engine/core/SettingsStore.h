#pragma once

#include <string>

// The platform's key-value settings store: integers by key, kept in one file that is replaced atomically.
class SettingsStore
{
public:
    static constexpr const char* FILE_NAME = "/Settings.json";

    // Reads the store's file in inFolder; a missing file is an empty store, an unreadable one is moved aside.
    static void Open(const std::string& inFolder);

    // A missing key reads 0.
    static int GetInt(const std::string& inKey);
    static void SetInt(const std::string& inKey, int inValue);
    static bool HasKey(const std::string& inKey);
    static void DeleteKey(const std::string& inKey);
};
