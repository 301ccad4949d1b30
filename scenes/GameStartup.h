#pragma once

#include <functional>
#include <string>

// What the program sets up before its first frame. Registration steps register asset types with the asset
// store and scenes with the scene manager; each runs once, in the order added, before the asset files load.
// The asset types of the game and its scenes (the splash, which runs first, and the menu) are built in; the
// program adds the control gallery where it is built, and tests and tools may add steps and name another
// first scene.
class GameStartup
{
public:
    using Registration = std::function<void()>;
    static void AddRegistration(Registration inStep);

    static void SetFirstScene(const std::string& inName);
    static const std::string& FirstScene();

    // A study file to load after the asset folder, in place of the folder's study; empty for none.
    static void SetStudyFile(const std::string& inPath);

    // Runs the registrations not run yet, then loads every asset file of the folder (dropping what an earlier
    // start loaded) and the study file, if one is set. Throws AssetError naming the file, the asset and the
    // field; a study file that cannot be read or defines no single study is an error too.
    static void Start(const std::string& inAssetFolder);

    // The folder the assets were loaded from, for the sounds and sprites that sit beside the data.
    static const std::string& AssetFolder();
};
