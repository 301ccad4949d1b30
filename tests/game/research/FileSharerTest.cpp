// Sharing record files and reading the Android version through the Java bridge, checked call by call
// against a bridge that records them.
#include "../profile/RecordFilesFixture.h"
#include "tests/engine/platform/FakeJavaBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "game/research/FileSharer.h"
#include "game/research/SystemUtils.h"

#include <memory>

namespace
{
// Java's internal form of a nested class: '$' separates VERSION from Build, where source code
// writes a dot.
const std::string VERSION = "android/os/Build$VERSION";
const std::string INTENT = "android/content/Intent";

// Runs ShareJSONFile as a routine on a component and compares the calls the bridge recorded with
// Opening(), a middle part that depends on the Android version, and Closing().
class FileSharerTest : public RecordFilesFixture
{
protected:
    void SetUp() override
    {
        RecordFilesFixture::SetUp();
        // Drops whatever engine state an earlier test left, so the routine runs in a fresh scene.
        Engine::Shutdown();
        Engine::SwitchScene(std::make_unique<Scene>("Share"));
        // A plain Component is enough, since it only has to host the routine.
        _runner = Engine::ActiveScene()->CreateObject("Runner")->AddComponent<Component>();
        // 0x10000000 is 268435456, the decimal form in which the expected addFlags call shows it.
        _bridge.StaticInts = {{INTENT + ".FLAG_ACTIVITY_NEW_TASK", 0x10000000},
                              {INTENT + ".FLAG_GRANT_READ_URI_PERMISSION", 1}};
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse order. The bridge is a member and is destroyed only after
        // TearDown, so it still exists while the engine shuts down.
        Engine::Shutdown();
        RecordFilesFixture::TearDown();
    }

    // Shares the two record files with one recipient and runs the frame whose end it waits for.
    void ShareAtSdk(int inLevel)
    {
        // Must be set before the frame runs, because the routine reads the level to choose how it
        // passes the files. Adding the key leaves the two flags from SetUp in place.
        _bridge.StaticInts[VERSION + ".SDK_INT"] = inLevel;
        _runner->StartRoutine(FileSharer::ShareJSONFile(
            {Constants::FILE_NAME_MEMORYLISTPACKET, Constants::FILE_NAME_MATCHINGPACKET},
            {"team@example.org"}));
        EXPECT_TRUE(_bridge.Calls.empty()) << "it waits for the end of the frame";
        // Finishing one frame lets the routine go on past its wait and make its calls.
        HeadlessDriver::Step(1.0f / 60.0f);
    }

    // The calls that begin and end every share request.
    static std::vector<std::string> Opening()
    {
        // The lists are compared as a whole, so an added, dropped or reordered call in
        // ShareJSONFile fails the tests until they are changed too. The level is read last here
        // because the calls that follow depend on it.
        return {"CurrentActivity",
                "FindClass " + INTENT,
                "NewObject " + INTENT + " ()V()",
                "GetStaticObjectField Intent.ACTION_SEND_MULTIPLE",
                "Intent.setAction(Intent.ACTION_SEND_MULTIPLE)",
                "Intent.setType(\"application/*\")",
                "FindClass java/util/ArrayList",
                "NewObject java/util/ArrayList ()V()",
                "FindClass " + VERSION,
                "GetStaticIntField " + VERSION + ".SDK_INT"};
    }

    static std::vector<std::string> Closing()
    {
        // The stream extra takes the list once the files have been added, and startActivity comes
        // last because the intent must be complete by then.
        return {"GetStaticObjectField Intent.EXTRA_EMAIL",
                "Intent.putExtra(Intent.EXTRA_EMAIL, [\"team@example.org\"])",
                "GetStaticObjectField Intent.EXTRA_SUBJECT",
                "Intent.putExtra(Intent.EXTRA_SUBJECT, \"Solvenne Data\")",
                "GetStaticObjectField Intent.EXTRA_TITLE",
                "Intent.putExtra(Intent.EXTRA_TITLE, \"Solvenne Data\")",
                "GetStaticObjectField Intent.EXTRA_TEXT",
                "Intent.putExtra(Intent.EXTRA_TEXT, \"\")",
                "GetStaticObjectField Intent.EXTRA_STREAM",
                "Intent.putParcelableArrayListExtra(Intent.EXTRA_STREAM, ArrayList)",
                "activity.startActivity(Intent)"};
    }

    // Joins the parts in the order given, which is the order the calls must have.
    static std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> inParts)
    {
        std::vector<std::string> all;
        for (const auto& part : inParts)
        {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }

    FakeJavaBridge _bridge;
    // Not owned here: it belongs to the object that SetUp creates in the active scene.
    Component* _runner = nullptr;
};
} // namespace

TEST_F(FileSharerTest, OnAndroid6TheFilesGoAsPlainFileAddressesWithoutFlags)
{
    // Level 23 is Android 6 and 24 is Android 7, so this test and the next stand on either side of
    // the switch to the provider.
    ShareAtSdk(23);
    // The File class is looked up once for both files, while the Uri class is looked up again for
    // each.
    std::vector<std::string> files = {"FindClass java/io/File"};
    for (const char* name : {Constants::FILE_NAME_MEMORYLISTPACKET, Constants::FILE_NAME_MATCHINGPACKET})
    {
        const std::vector<std::string> one = {
            "NewObject java/io/File (Ljava/lang/String;)V(\"" + Folder() + name + "\")",
            "FindClass android/net/Uri", "Uri::fromFile(File)", "ArrayList.add(fromFile)"};
        files.insert(files.end(), one.begin(), one.end());
    }
    EXPECT_EQ(_bridge.Calls, Joined({Opening(), files, Closing()}));
    EXPECT_EQ(_bridge.Live(), 0u) << "every reference is released";
}

TEST_F(FileSharerTest, FromAndroid7TheFilesGoThroughTheProviderAndBothFlagsAreAdded)
{
    ShareAtSdk(24);
    // The flags are added before the first file is handled. The read permission lets the receiving
    // app open the provider's content addresses, which plain file addresses do not use.
    std::vector<std::string> flagsAndFiles = {
        "GetStaticIntField " + INTENT + ".FLAG_ACTIVITY_NEW_TASK", "Intent.addFlags(268435456)",
        "GetStaticIntField " + INTENT + ".FLAG_GRANT_READ_URI_PERMISSION", "Intent.addFlags(1)",
        "FindClass java/io/File"};
    for (const char* name : {Constants::FILE_NAME_MEMORYLISTPACKET, Constants::FILE_NAME_MATCHINGPACKET})
    {
        // The context, the package name and the provider class are fetched anew for each file, so
        // the whole group appears twice.
        const std::vector<std::string> one = {
            "NewObject java/io/File (Ljava/lang/String;)V(\"" + Folder() + name + "\")",
            "activity.getApplicationContext()",
            "getApplicationContext.getPackageName()",
            "FindClass android/support/v4/content/FileProvider",
            "FileProvider::getUriForFile(getApplicationContext, \"org.dravik.solvenne.fileprovider\", File)",
            "ArrayList.add(getUriForFile)"};
        flagsAndFiles.insert(flagsAndFiles.end(), one.begin(), one.end());
    }
    EXPECT_EQ(_bridge.Calls, Joined({Opening(), flagsAndFiles, Closing()}));
    EXPECT_EQ(_bridge.Live(), 0u);
}

TEST_F(FileSharerTest, AFailingJavaCallEndsTheRoutineAndReleasesWhatItHeld)
{
    // Has to exist before the share runs in order to catch its message.
    LogCapture log;
    _bridge.Failing = {"putParcelableArrayListExtra"};
    ShareAtSdk(30);
    // The bridge records the failing call too. That it is the last one shows that startActivity
    // was not reached with an incomplete intent.
    EXPECT_EQ(_bridge.Calls.back(), "Intent.putParcelableArrayListExtra(Intent.EXTRA_STREAM, ArrayList)");
    EXPECT_TRUE(log.ContainsSubstring("putParcelableArrayListExtra failed"));
    EXPECT_EQ(_bridge.Live(), 0u);
    // The error must end the routine, not leave it waiting on the component.
    EXPECT_EQ(_runner->RunningRoutineCount(), 0u);
}

TEST(SystemUtilsTest, TheSdkLevelIsReadFromBuildVersionAndTheClassReleasedEvenOnFailure)
{
    {
        // Lives only in this block, so the check after the block runs without a bridge and gets 0.
        FakeJavaBridge bridge;
        bridge.StaticInts[VERSION + ".SDK_INT"] = 28;
        EXPECT_EQ(SystemUtils::GetAndroidSDKLevel(), 28);
        EXPECT_EQ(bridge.Calls, (std::vector<std::string>{"FindClass " + VERSION,
                                                          "GetStaticIntField " + VERSION + ".SDK_INT"}));
        EXPECT_EQ(bridge.Live(), 0u);

        bridge.Failing = {"SDK_INT"};
        EXPECT_THROW(SystemUtils::GetAndroidSDKLevel(), JavaError);
        // Counted after the exception was caught, so the class reference was released on the way
        // out.
        EXPECT_EQ(bridge.Live(), 0u);
    }
    // Off Android there is nothing to read.
    EXPECT_EQ(SystemUtils::GetAndroidSDKLevel(), 0);
}

TEST(FileSharerOffAndroidTest, ThereIsNothingToCallAndItSaysSo)
{
    // This test does without the fixture, so no fake bridge stands in for Java, and it has to
    // start and shut down the engine itself.
    Engine::Shutdown();
    Engine::SwitchScene(std::make_unique<Scene>("Share"));
    Component* runner = Engine::ActiveScene()->CreateObject("Runner")->AddComponent<Component>();
    LogCapture log;
    runner->StartRoutine(FileSharer::ShareJSONFile({Constants::FILE_NAME_MATCHINGPACKET}, {}));
    HeadlessDriver::Step(1.0f / 60.0f);
    EXPECT_TRUE(log.ContainsSubstring("there is nothing to call on"));
    Engine::Shutdown();
}
