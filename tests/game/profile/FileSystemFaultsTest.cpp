#include "RecordFilesFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SaveQueue.h"
#include "game/profile/DataManager.h"
#include "tests/engine/core/ChildProcess.h"

#include <csignal>
#include <sys/stat.h>

// Faults of the file system under the record files: things in a file's place that are no text file, a folder
// that cannot be written, a process killed in the middle of its saves.
namespace
{
constexpr const char* LIST_FILE = "/MemoryListPacketData.json";
const std::string PROFILE = Constants::FILE_NAME_PLAYERDATA;
const std::string PROGRESS = Constants::FILE_NAME_GAMEDATA;

struct Entry
{
    int Number = 0;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("Number", inSelf.Number);
    }
};

Entry MakeEntry(int inNumber)
{
    return {inNumber};
}

std::vector<int> Numbers(const std::vector<Entry>& inEntries)
{
    std::vector<int> numbers;
    for (const Entry& entry : inEntries)
    {
        numbers.push_back(entry.Number);
    }
    return numbers;
}

std::vector<std::string> TemporaryFiles(const std::string& inFolder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(inFolder))
    {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
        {
            found.push_back(entry.path().string());
        }
    }
    return found;
}
} // namespace

using FileSystemFaultsTest = RecordFilesFixture;

// Paths in a record file's place that are no text file: a pipe would block the start for ever, a device
// never ends. Each is set aside at once, and the game goes on.
TEST_F(FileSystemFaultsTest, ARecordFileThatIsNoRegularFileIsSetAside)
{
    const struct
    {
        const char* Name;
        std::function<void(const std::string&)> Make;
        const char* Problem;
    } kinds[] = {
        {"pipe", [](const std::string& inPath) { ASSERT_EQ(::mkfifo(inPath.c_str(), 0644), 0); },
         "it is a named pipe, not a regular file"},
        {"link to /dev/zero",
         [](const std::string& inPath) { std::filesystem::create_symlink("/dev/zero", inPath); },
         "it is a device, not a regular file"},
    };
    for (const auto& kind : kinds)
    {
        SetUp();
        SCOPED_TRACE(kind.Name);
        for (const std::string& file : {PROFILE, PROGRESS, std::string(LIST_FILE)})
        {
            kind.Make(PathOf(file));
        }
        LogCapture log;

        DataLoader::LoadOnce();
        DataManager::AddToJSON(MakeEntry(1), LIST_FILE);

        EXPECT_TRUE(DataLoader::Loaded);
        for (const std::string& file : {PROFILE, PROGRESS, std::string(LIST_FILE)})
        {
            EXPECT_EQ(FilesStartingWith(file).size(), 1u) << file;
            EXPECT_TRUE(log.ContainsSubstring("Cannot read " + PathOf(file) + ": " + kind.Problem)) << file;
        }
        EXPECT_EQ(Numbers(*DataManager::GetObjectsFromJSON<Entry>(LIST_FILE)), std::vector<int>{1});
    }
}

// Nothing can be written, and permissions do not stop root, so the child that tries gives up root first.
TEST_F(FileSystemFaultsTest, AFolderThatCannotBeWrittenStillLoadsKeepsWhatIsThereAndSaysSo)
{
    Data::Player profile;
    profile.ParticipantID = "P-017";
    profile.FakeGUID = "0123456789abcdef0123456789abcdef";
    profile.FirstStart = false;
    DataManager::OverwriteJSON(profile, PROFILE);
    Data::Game progress;
    progress.XP = 40;
    progress.MemoryListAccuracies = {0.5f, 0.25f};
    DataManager::OverwriteJSON(progress, PROGRESS);
    WriteText(LIST_FILE, "{ \"Items\": [ { \"Number\": 1 }, ");
    std::map<std::string, std::string> before;
    for (const std::string& file : {PROFILE, PROGRESS, std::string(LIST_FILE)})
    {
        before[file] = ReadText(file);
    }
    ::chmod(Folder().c_str(), 0555);

    const std::string result = RunInChildProcess(
        [&]() -> std::string
        {
            if (!GiveUpRoot())
            {
                return "cannot give up root";
            }
            LogCapture log;
            if (DataFolder::CheckWritable() || DataFolder::WriteProblem().find(Folder()) == std::string::npos)
            {
                return "the folder is taken for writable";
            }
            DataLoader::LoadOnce();
            if (!DataLoader::Loaded || Fingerprint(PlayerData::CurrentData) != Fingerprint(profile) ||
                Fingerprint(GameData::CurrentData) != Fingerprint(progress))
            {
                return "the stores were not loaded";
            }
            // The game goes on: nothing it does fails, nothing is written.
            PlayerData::SetName("Ben");
            GameData::AddMoney(5);
            DataManager::GetObjectsFromJSON<Entry>(LIST_FILE);
            DataManager::AddToJSON(MakeEntry(2), LIST_FILE);
            DataManager::DeleteFile(PROFILE);
            if (!log.ContainsSubstring(PathOf(LIST_FILE) + " cannot be read as its record") ||
                !log.ContainsSubstring("it stays in place, since the data folder cannot be written") ||
                !log.Contains(eLogLevel::Warning,
                              PathOf(PROFILE) + " is not saved. " + DataFolder::WriteProblem()))
            {
                return "not logged";
            }
            return "";
        });
    ::chmod(Folder().c_str(), 0700);

    EXPECT_EQ(result, "");
    for (const auto& [file, text] : before)
    {
        EXPECT_EQ(ReadText(file), text) << file;
        EXPECT_TRUE(FilesStartingWith(file).empty()) << file;
    }
}

// Killed with SIGKILL at whatever point of its saves it has reached, again and again: every file stays
// readable with every record the process had finished, and the temporary files the kills leave are removed
// at the next start.
TEST_F(FileSystemFaultsTest, SavesKilledAtAnyMomentKeepEveryFinishedRecord)
{
    std::vector<int> confirmed;
    for (int round = 0; round < 30; ++round)
    {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(channel[0]);
            // As in the game: the saves run on the save thread, and a record counts as saved once written.
            SaveQueue::RunInBackground(true);
            for (int i = 0;; ++i)
            {
                DataManager::AddToJSON(MakeEntry(round * 1000 + i), LIST_FILE);
                GameData::AddMatchingTiming(static_cast<float>(i));
                DataManager::WaitForSaves();
                const char done = 1;
                if (::write(channel[1], &done, 1) != 1)
                {
                    ::_exit(1);
                }
            }
        }
        ::close(channel[1]);
        // A few saves go through; the kill then falls somewhere into the next ones.
        int finished = 0;
        char done = 0;
        while (finished < 1 + round % 3 && ::read(channel[0], &done, 1) == 1)
        {
            confirmed.push_back(round * 1000 + finished);
            ++finished;
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(channel[0]);
        ASSERT_EQ(finished, 1 + round % 3) << "round " << round;

        LogCapture log;
        const auto list = DataManager::GetObjectsFromJSON<Entry>(LIST_FILE);
        ASSERT_TRUE(list.has_value()) << "round " << round;
        EXPECT_TRUE(DataManager::GetObjectFromJSON<Data::Game>(PROGRESS).has_value()) << "round " << round;
        EXPECT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines()[0].Text;
        // Records past the confirmed ones may have been finished before the kill landed.
        std::vector<int> numbers = Numbers(*list);
        std::erase_if(numbers,
                      [&](int inNumber) { return inNumber % 1000 >= finished && inNumber / 1000 == round; });
        ASSERT_EQ(numbers.size(), confirmed.size()) << "round " << round;
        EXPECT_EQ(numbers, confirmed) << "round " << round;
        confirmed = Numbers(*list);
    }
    EXPECT_TRUE(FilesStartingWith(std::string(LIST_FILE) + ".unreadable").empty());

    const auto left = TemporaryFiles(Folder());

    EXPECT_EQ(TextFile::RemoveStaleTemporaries(Folder()), static_cast<int>(left.size()));
    EXPECT_TRUE(TemporaryFiles(Folder()).empty());
}
