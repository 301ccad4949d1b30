/*
 * Checks that a DataLoader placed in a scene fills PlayerData before components start, and that it
 * loads a single time per process. A small component notes the profile name it sees in Awake and
 * again in Start; the scene is loaded through SceneManager and stepped by HeadlessDriver, and the
 * noted text shows when the data arrived.
 */
#include "RecordFilesFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <memory>

namespace
{
// Reads the profile when it first becomes active, as every display of the splash scene does.
class ProfileReader : public Component
{
public:
    std::string* Seen;
    explicit ProfileReader(std::string* inSeen) : Seen(inSeen) {}

protected:
    void Awake() override { *Seen = "awake:" + PlayerData::CurrentData.Name; }
    void Start() override { *Seen += " start:" + PlayerData::CurrentData.Name; }
};
} // namespace

class DataLoaderTest : public RecordFilesFixture
{
protected:
    void TearDown() override
    {
        Engine::Shutdown();
        RecordFilesFixture::TearDown();
    }
};

TEST_F(DataLoaderTest, LoaderInTheSceneLoadsBeforeAnyComponentStartsAndOnlyOncePerProcess)
{
    TextFile::WriteAtomically(Constants::FILE_PATH() + Constants::FILE_NAME_PLAYERDATA, R"({"Name": "Ana"})");
    std::string seen;
    SceneManager::RegisterScene(
        "Splash", SceneDefinition{{[&seen](Scene& inScene)
                                   {
                                       // The reader comes first: loading still has to happen before its
                                       // Start.
                                       inScene.CreateObject("Reader")->AddComponent<ProfileReader>(&seen);
                                       inScene.CreateObject("Loader")->AddComponent<DataLoader>();
                                   }}});
    SceneManager::LoadScene("Splash");
    HeadlessDriver::Step(0.016f);
    HeadlessDriver::Step(0.016f);
    // The name is still empty in the reader's Awake and filled by its Start, so the load falls
    // between the two even though the loader's object is created second.
    EXPECT_EQ(seen, "awake: start:Ana");
    EXPECT_TRUE(DataLoader::Loaded);

    // With a new name in the file, a second load would be visible.
    TextFile::WriteAtomically(Constants::FILE_PATH() + Constants::FILE_NAME_PLAYERDATA,
                              R"({"Name": "Changed"})");
    SceneManager::LoadScene("Splash");
    HeadlessDriver::Step(0.016f);
    EXPECT_EQ(PlayerData::CurrentData.Name, "Ana") << "a second loader in the process loads nothing";
}
