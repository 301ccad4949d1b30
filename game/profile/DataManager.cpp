/*
 * Turns requests to save, append or delete into queued changes and carries them out one at a time
 * against the data folder. A request enters through Ask, alone or gathered by SaveTogether, and
 * waits in State().Waiting until RunWaiting takes it from the front and Run and Apply do the file
 * work. A change leaves that queue only once it has succeeded, so a failed one holds back those
 * behind it and the order on disk stays the order asked for. A change of several steps is first
 * written to a journal, from which RecoverInterruptedSave can finish it. The mutex guards the
 * shared state but is not held during file work.
 */
#include "DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/SaveQueue.h"
#include "engine/core/TextFile.h"
#include "engine/platform/DataFolder.h"
#include "game/common/Constants.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The journal of a change of SaveTogether, written before its first step and removed after its last.
constexpr const char* JOURNAL_NAME = "/SaveJournal.txt";
// StepsOfJournal compares these bytes exactly, so a journal on disk with any other header is moved
// aside instead of completed.
constexpr std::string_view JOURNAL_HEADER = "Solvenne save journal 1\n";
constexpr std::string_view JOURNAL_FOOTER = "end\n";

// What stat tells about a file, used to notice that it was changed or replaced after its text was
// remembered: an edit in place shows in the size or the time, a file renamed over it in the inode.
struct FileIdentity
{
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};

    bool operator==(const FileIdentity& inOther) const
    {
        return Device == inOther.Device && Inode == inOther.Inode && Size == inOther.Size &&
               Modified.tv_sec == inOther.Modified.tv_sec && Modified.tv_nsec == inOther.Modified.tv_nsec;
    }
};

// The text counts as the file's content only while the file still has the identity stored beside
// it.
struct KnownText
{
    FileIdentity Identity;
    std::string Text;
};

// One change: a single step, or the steps of a SaveTogether, which are journaled.
struct Change
{
    std::vector<SaveStep> Steps;
    // Set under the mutex when RunWaiting takes the change. From then on Ask must not drop it,
    // since the runner works on it through a pointer without holding the lock.
    bool Started = false;
    // Set after a failed try; a lone append then looks whether its item has already reached the
    // file before adding it again.
    bool Attempted = false;
    // The journal on disk already holds these steps, so a retry goes straight to applying them.
    bool JournalWritten = false;
};

// Shared by the main thread and the save thread; never destroyed, since the last saves run at exit.
struct SaveState
{
    std::mutex Mutex;
    // A deque, because adding at the back leaves references to the other elements valid, and
    // RunWaiting keeps one to the front while Ask adds more.
    std::deque<Change> Waiting;
    // The reason of the first failure since a save last went through; later failures leave it as
    // it is, so one full disk is logged and told once.
    std::optional<std::string> Failure;
    bool FailureTold = false;
    // The single-record files whose content this process knows, by full path, so that an unchanged text is
    // not written again.
    std::map<std::string, KnownText> Known;
};

SaveState& State()
{
    static auto* state = []
    {
        auto* made = new SaveState;
        // One more try for saves that wait for room, before the save thread writes its last jobs.
        std::atexit([] { DataManager::WaitForSaves(); });
        return made;
    }();
    return *state;
}

// Open only on the main thread, inside SaveTogether.
std::optional<std::vector<SaveStep>> g_together;
// Set while this thread carries out saves: a read made by a save (the slow append) must not wait for itself.
thread_local bool t_saving = false;

// None for any failure of stat, not only for a missing file; callers then treat the content as
// unknown.
std::optional<FileIdentity> IdentityOf(const std::string& inPath)
{
    struct stat info
    {
    };
    if (::stat(inPath.c_str(), &info) != 0)
    {
        return std::nullopt;
    }
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

// Called right after the text was read or written. When the file cannot be examined, the old entry
// is dropped, so that a stale text cannot suppress a later save.
void Remember(const std::string& inPath, const std::string& inText)
{
    const std::optional<FileIdentity> identity = IdentityOf(inPath);
    std::lock_guard lock(State().Mutex);
    if (identity)
    {
        State().Known[inPath] = KnownText{*identity, inText};
    }
    else
    {
        State().Known.erase(inPath);
    }
}

// After this the next replacement of the file is written even if its text is the one remembered
// before.
void Forget(const std::string& inPath)
{
    std::lock_guard lock(State().Mutex);
    State().Known.erase(inPath);
}

// Needs both the same text and an untouched file. A file deleted or edited from outside fails the
// identity check and is written again.
bool HoldsAlready(const std::string& inPath, const std::string& inText)
{
    const std::optional<FileIdentity> identity = IdentityOf(inPath);
    std::lock_guard lock(State().Mutex);
    const auto known = State().Known.find(inPath);
    return identity && known != State().Known.end() && known->second.Identity == *identity &&
           known->second.Text == inText;
}

// True when the list already ends with the item: an append that was tried before may have gone through.
bool EndsWithItem(const std::string& inPath, const std::string& inItem)
{
    const std::string withSeparator =
        std::string(JSONUtils::ITEM_SEPARATOR) + inItem + std::string(JSONUtils::LIST_END);
    // Reads just as many bytes as the separator, the item and the list's end take, so the cost
    // does not grow with the list.
    const std::optional<std::string> tail = TextFile::ReadTail(inPath, withSeparator.size());
    if (!tail)
    {
        return false;
    }
    if (*tail == withSeparator)
    {
        return true;
    }
    // When the item is the only one, the list's opening stands where the separator would, so the
    // tail is compared with the whole one-item list as well.
    const std::string alone =
        std::string(JSONUtils::LIST_OPENING) + inItem + std::string(JSONUtils::LIST_END);
    return tail->size() == alone.size() && *tail == alone;
}

// Writes, for example, "file 14", a line break, "/GameData.json" and another line break. The
// length counts bytes, so a value may itself contain line breaks or the footer's text without
// misleading ReadLength.
void AppendLength(std::string& outText, std::string_view inLabel, const std::string& inValue)
{
    outText.append(inLabel).append(" ").append(std::to_string(inValue.size())).append("\n");
    outText.append(inValue).append("\n");
}

// Each step gets both a file and a text entry, a delete too, because StepsOfJournal reads the two
// for every kind. Texts still to be made by MakeText must be filled in before; Run does that.
std::string JournalText(const std::vector<SaveStep>& inSteps)
{
    std::string text(JOURNAL_HEADER);
    for (const SaveStep& step : inSteps)
    {
        const char* kind = step.Kind == SaveStep::eKind::Append    ? "append"
                           : step.Kind == SaveStep::eKind::Replace ? "replace"
                                                                   : "delete";
        text.append(kind).append("\n");
        AppendLength(text, "file", step.FileName);
        AppendLength(text, "text", step.Text);
    }
    return text.append(JOURNAL_FOOTER);
}

// Reads "<label> <length>\n<bytes>\n" at ioAt.
std::optional<std::string> ReadLength(std::string_view inText, std::size_t& ioAt, std::string_view inLabel)
{
    const std::string_view rest = inText.substr(ioAt);
    if (!rest.starts_with(std::string(inLabel) + " "))
    {
        return std::nullopt;
    }
    const std::size_t numberAt = inLabel.size() + 1;
    const std::size_t lineEnd = rest.find('\n', numberAt);
    std::size_t length = 0;
    // Nothing but the number may stand before the line break, and the value must be followed by
    // its own line break. For "file 3", "abc", each ending in a line break, numberAt is 5, lineEnd
    // 6 and length 3, so at least 11 bytes are needed and the one at 10 must be a line break.
    if (lineEnd == std::string_view::npos ||
        std::from_chars(rest.data() + numberAt, rest.data() + lineEnd, length).ptr != rest.data() + lineEnd ||
        rest.size() < lineEnd + 1 + length + 1 || rest[lineEnd + 1 + length] != '\n')
    {
        return std::nullopt;
    }
    // Moved only on success, past the closing line break: by 11 in a "file 3" entry.
    ioAt += lineEnd + 1 + length + 1;
    return std::string(rest.substr(lineEnd + 1, length));
}

// One entry that does not parse makes the whole result none, so a round is not completed from only
// some of its steps.
std::optional<std::vector<SaveStep>> StepsOfJournal(std::string_view inText)
{
    if (!inText.starts_with(JOURNAL_HEADER) || !inText.ends_with(JOURNAL_FOOTER))
    {
        return std::nullopt;
    }
    std::vector<SaveStep> steps;
    std::size_t at = JOURNAL_HEADER.size();
    while (at < inText.size() - JOURNAL_FOOTER.size())
    {
        const std::size_t lineEnd = inText.find('\n', at);
        const std::string_view kind = inText.substr(at, lineEnd - at);
        at = lineEnd + 1;
        std::optional<std::string> file = ReadLength(inText, at, "file");
        std::optional<std::string> text = ReadLength(inText, at, "text");
        if (!file || !text)
        {
            return std::nullopt;
        }
        if (kind == "append")
        {
            // The record's type is not known from a journal, so there is no Rewrite; Apply then
            // falls back on repairing the list's text.
            steps.push_back(SaveStep::Append(*file, *text, {}));
        }
        else if (kind == "replace")
        {
            // The journal holds the finished text, so the step gets no MakeText and Apply writes
            // Text as it is.
            steps.push_back(SaveStep::Replace(*file, {}));
            steps.back().Text = *text;
        }
        else if (kind == "delete")
        {
            steps.push_back(SaveStep::Delete(*file));
        }
        else
        {
            return std::nullopt;
        }
    }
    return steps;
}
} // namespace

// Carries out the steps of the queue on the save thread; a friend of nothing, it reaches DataManager's file
// operations through the public face and these helpers.
class SaveRunner
{
public:
    static void RunWaiting();
    static void Apply(SaveStep& ioStep, bool inMayHaveLanded);
    static void Run(Change& ioChange);
};

void DataManager::Ask(SaveStep inStep)
{
    // Inside SaveTogether a step is only collected; the check of the data folder and the queueing
    // happen there, for the round as a whole.
    if (g_together)
    {
        g_together->push_back(std::move(inStep));
        return;
    }
    if (!DataFolder::IsWritable())
    {
        Log::Warning(FullPath(inStep.FileName) + " is not saved. " + DataFolder::WriteProblem());
        return;
    }
    {
        std::lock_guard lock(State().Mutex);
        std::deque<Change>& waiting = State().Waiting;
        // A newer text of a file makes an older one that has not been started needless.
        if (inStep.Kind == SaveStep::eKind::Replace)
        {
            // Only lone replacements are dropped: a step inside a round must land together with
            // the round's other steps. Three saves of one file asked for before the first has
            // started leave a single change with the third text.
            std::erase_if(waiting,
                          [&](const Change& inChange)
                          {
                              return !inChange.Started && inChange.Steps.size() == 1 &&
                                     inChange.Steps[0].Kind == SaveStep::eKind::Replace &&
                                     inChange.Steps[0].FileName == inStep.FileName;
                          });
        }
        Change change;
        change.Steps.push_back(std::move(inStep));
        waiting.push_back(std::move(change));
    }
    // Posted after the change is in the queue, so the job finds it. One job may write several
    // changes; a later job that finds none returns at once.
    SaveQueue::Post([] { SaveRunner::RunWaiting(); });
}

void DataManager::SaveTogether(const std::function<void()>& inApply)
{
    // A nested call adds its steps to the outer round instead of starting a change of its own.
    if (g_together)
    {
        inApply();
        return;
    }
    g_together.emplace();
    std::exception_ptr error;
    try
    {
        inApply();
    }
    catch (...)
    {
        // Held until the end, so that what was asked for before the exception is still saved as a
        // round.
        error = std::current_exception();
    }
    std::vector<SaveStep> asked = std::move(*g_together);
    // Closed before Ask is called below, which would otherwise collect the step again instead of
    // queueing it.
    g_together.reset();
    // Records first, then the last text of each other file, in the order of those last texts.
    std::vector<SaveStep> steps;
    for (SaveStep& step : asked)
    {
        if (step.Kind == SaveStep::eKind::Append)
        {
            steps.push_back(std::move(step));
        }
    }
    for (std::size_t i = 0; i < asked.size(); ++i)
    {
        if (asked[i].Kind == SaveStep::eKind::Append)
        {
            continue;
        }
        // Deletes count here too, so a replace followed by a delete of the same file leaves the
        // delete. Asked for as replace A, append M, replace B, replace A, the round becomes append
        // M, replace B and the second replace A.
        bool later = false;
        for (std::size_t j = i + 1; j < asked.size() && !later; ++j)
        {
            later = asked[j].Kind != SaveStep::eKind::Append && asked[j].FileName == asked[i].FileName;
        }
        if (!later)
        {
            steps.push_back(std::move(asked[i]));
        }
    }
    // A single step needs no journal, and through Ask it can also displace an older waiting text
    // of its file.
    if (steps.size() == 1)
    {
        Ask(std::move(steps[0]));
    }
    else if (!steps.empty())
    {
        if (!DataFolder::IsWritable())
        {
            Log::Warning("A round is not saved. " + DataFolder::WriteProblem());
        }
        else
        {
            {
                std::lock_guard lock(State().Mutex);
                Change change;
                change.Steps = std::move(steps);
                State().Waiting.push_back(std::move(change));
            }
            SaveQueue::Post([] { SaveRunner::RunWaiting(); });
        }
    }
    if (error)
    {
        std::rethrow_exception(error);
    }
}

void SaveRunner::RunWaiting()
{
    if (t_saving)
    {
        return;
    }
    t_saving = true;
    // Clears the flag on every way out of the function, exceptions included; if it stayed set,
    // later jobs on this thread would return without saving.
    struct Done
    {
        ~Done() { t_saving = false; }
    } done;
    for (;;)
    {
        Change* change = nullptr;
        {
            std::lock_guard lock(State().Mutex);
            if (State().Waiting.empty())
            {
                return;
            }
            // The pointer outlives the lock on purpose: Ask can go on queueing during slow disk
            // work, and a Rewrite can take the mutex itself, which is not recursive.
            change = &State().Waiting.front();
            change->Started = true;
        }
        try
        {
            Run(*change);
        }
        catch (const std::exception& error)
        {
            std::lock_guard lock(State().Mutex);
            // The change stays at the front and the loop ends, so nothing behind it overtakes it.
            // The next posted job starts with it again.
            change->Attempted = true;
            if (!State().Failure)
            {
                State().Failure = error.what();
                State().FailureTold = false;
                Log::Error(std::string(error.what()) +
                           "; what was to be saved is kept in memory and saved at the next try");
            }
            return;
        }
        std::lock_guard lock(State().Mutex);
        State().Waiting.pop_front();
        if (State().Failure)
        {
            Log::Info("Saving works again; every waiting save is written");
        }
        State().Failure.reset();
        State().FailureTold = false;
    }
}

void SaveRunner::Run(Change& ioChange)
{
    if (ioChange.Steps.size() == 1)
    {
        Apply(ioChange.Steps[0], ioChange.Attempted);
        return;
    }
    const std::string journal = Constants::FILE_PATH() + JOURNAL_NAME;
    if (!ioChange.JournalWritten)
    {
        // The texts are fixed before the journal is written, so that the journal and the steps
        // below carry the same bytes, also when a retry runs them again.
        for (SaveStep& step : ioChange.Steps)
        {
            if (step.MakeText)
            {
                step.Text = step.MakeText();
                step.MakeText = nullptr;
            }
        }
        TextFile::WriteAtomically(journal, JournalText(ioChange.Steps));
        ioChange.JournalWritten = true;
    }
    for (SaveStep& step : ioChange.Steps)
    {
        // A retry or a recovery starts from the first step again, so a step may meet its own
        // result: an append looks for its item at the end, a replace skips a text already in
        // place, and a delete accepts a missing file.
        Apply(step, true);
    }
    TextFile::RemoveDurably(journal);
}

void SaveRunner::Apply(SaveStep& ioStep, bool inMayHaveLanded)
{
    const std::string path = Constants::FILE_PATH() + ioStep.FileName;
    switch (ioStep.Kind)
    {
    case SaveStep::eKind::Replace:
        if (ioStep.MakeText)
        {
            // Made at most once: with MakeText cleared, a retry after a failed write uses the same
            // text.
            ioStep.Text = ioStep.MakeText();
            ioStep.MakeText = nullptr;
        }
        if (!HoldsAlready(path, ioStep.Text))
        {
            TextFile::WriteAtomically(path, ioStep.Text);
            Remember(path, ioStep.Text);
        }
        return;
    case SaveStep::eKind::Delete:
        Forget(path);
        if (::unlink(path.c_str()) == 0)
        {
            Log::Info("DELETED " + ioStep.FileName);
        }
        else if (errno == ENOENT)
        {
            Log::Info(ioStep.FileName + " NOT FOUND");
        }
        else
        {
            throw std::runtime_error("Cannot delete " + path + ": " + std::strerror(errno));
        }
        return;
    case SaveStep::eKind::Append:
        break;
    }
    struct stat info
    {
    };
    // lstat does not follow a symbolic link, so a link counts as present but not regular and is
    // not appended to in place.
    const bool present = ::lstat(path.c_str(), &info) == 0;
    // With no list to add to, the item is written as a whole list of its own.
    if (!present || (S_ISREG(info.st_mode) && info.st_size == 0))
    {
        TextFile::WriteAtomically(path, std::string(JSONUtils::LIST_OPENING) + ioStep.Text +
                                            std::string(JSONUtils::LIST_END));
        return;
    }
    const bool regular = S_ISREG(info.st_mode);
    // Checked only when an earlier try may have got through; on a first try, a record equal to the
    // last one is a genuine second record and must be added.
    if (regular && inMayHaveLanded && EndsWithItem(path, ioStep.Text))
    {
        return;
    }
    if (regular && TextFile::InsertBeforeTail(path, JSONUtils::LIST_END,
                                              std::string(JSONUtils::ITEM_SEPARATOR) + ioStep.Text))
    {
        return;
    }
    if (ioStep.Rewrite)
    {
        // Reads the whole list back on this thread; WaitForSaves returns at once here because
        // t_saving is set.
        ioStep.Rewrite();
        return;
    }
    // A journal's step, without the record's type: only an interrupted append can be mended here.
    const std::optional<std::string> text = regular ? TextFile::Read(path) : std::nullopt;
    if (!text || !DataManager::RepairInterruptedAppend(ioStep.FileName, *text))
    {
        throw std::runtime_error(path + " does not end as a list of records; the record waits in " +
                                 Constants::FILE_PATH() + JOURNAL_NAME);
    }
    // The repaired file was written anew with a proper end, so the insertion is tried once more.
    if (!TextFile::InsertBeforeTail(path, JSONUtils::LIST_END,
                                    std::string(JSONUtils::ITEM_SEPARATOR) + ioStep.Text))
    {
        throw std::runtime_error("Cannot append to " + path);
    }
}

void DataManager::RecoverInterruptedSave()
{
    // Lets changes of this process finish first, so that a journal they are still using is not
    // taken for one left by a crash.
    WaitForSaves();
    const std::string journal = FullPath(JOURNAL_NAME);
    std::optional<std::string> text;
    try
    {
        text = TextFile::Read(journal);
    }
    catch (const std::exception& error)
    {
        Log::Error(std::string("The journal of an interrupted save cannot be read: ") + error.what());
        return;
    }
    if (!text)
    {
        return;
    }
    std::optional<std::vector<SaveStep>> steps = StepsOfJournal(*text);
    if (!steps)
    {
        // Only a whole journal is ever in place (it is renamed into place); anything else is not ours.
        Log::Error(journal + " is not a whole save journal; moved it to " + TextFile::MoveAside(journal));
        return;
    }
    if (!DataFolder::IsWritable())
    {
        Log::Warning("The interrupted save in " + journal + " cannot be completed. " +
                     DataFolder::WriteProblem());
        return;
    }
    Log::Info("Completing a save that was interrupted, from " + journal);
    {
        std::lock_guard lock(State().Mutex);
        Change change;
        change.Steps = std::move(*steps);
        // The journal being completed is already on disk, so Run applies the steps without writing
        // it again, and removes it after the last.
        change.JournalWritten = true;
        change.Attempted = true;
        // The interrupted round is older than anything waiting in this process, so it goes first.
        State().Waiting.push_front(std::move(change));
    }
    // Done before the stores read their files.
    WaitForSaves();
}

void DataManager::RepairInterruptedAppend(const std::string& inFileName)
{
    WaitForSaves();
    const std::string path = FullPath(inFileName);
    try
    {
        // A few bytes at the end tell whether the list is closed; the whole text is read only if
        // it is not. A missing or empty file needs no repair.
        const std::optional<std::string> tail = TextFile::ReadTail(path, JSONUtils::LIST_END.size());
        if (!tail || tail->empty() || *tail == JSONUtils::LIST_END)
        {
            return;
        }
        if (const std::optional<std::string> text = TextFile::Read(path))
        {
            RepairInterruptedAppend(inFileName, *text);
        }
    }
    catch (const std::exception& error)
    {
        // The file's first reader sets it aside, with the record type at hand.
        Log::Warning(std::string("Cannot look at the end of ") + path + ": " + error.what());
    }
}

void DataManager::WaitForSaves()
{
    // A save that waited for the queue to become idle would be waiting for itself.
    if (t_saving)
    {
        return;
    }
    SaveQueue::WaitUntilIdle();
    bool waiting = false;
    {
        std::lock_guard lock(State().Mutex);
        waiting = !State().Waiting.empty();
    }
    // With the queue idle, whatever is left has failed. It gets one more try, not a loop, so the
    // call still returns when the disk stays full.
    if (waiting)
    {
        SaveQueue::Post([] { SaveRunner::RunWaiting(); });
        SaveQueue::WaitUntilIdle();
    }
}

std::optional<std::string> DataManager::TakeSaveFailure()
{
    std::lock_guard lock(State().Mutex);
    if (!State().Failure || State().FailureTold)
    {
        return std::nullopt;
    }
    // Failure itself is kept, since RunWaiting uses it to keep repeated failures quiet and to log
    // when saving works again.
    State().FailureTold = true;
    return State().Failure;
}

bool DataManager::HasWaitingSaves()
{
    // Also true for a change just queued or being written; after WaitForSaves, what remains are
    // the failed ones and those held up behind them.
    std::lock_guard lock(State().Mutex);
    return !State().Waiting.empty();
}

std::vector<std::string> DataManager::WaitingItems(const std::string& inFileName)
{
    std::vector<std::string> items;
    std::lock_guard lock(State().Mutex);
    for (const Change& change : State().Waiting)
    {
        for (const SaveStep& step : change.Steps)
        {
            if (step.Kind == SaveStep::eKind::Append && step.FileName == inFileName)
            {
                items.push_back(step.Text);
            }
        }
    }
    return items;
}

void DataManager::DeleteFile(const std::string& inFileName)
{
    Ask(SaveStep::Delete(inFileName));
}

std::string DataManager::FullPath(const std::string& inFileName)
{
    return Constants::FILE_PATH() + inFileName;
}

std::optional<std::string> DataManager::GetJSONText(const std::string& inFileName)
{
    return TextFile::Read(FullPath(inFileName));
}

std::optional<std::string> DataManager::GetReadableText(const std::string& inFileName)
{
    // Without this, a read could return the text from before a save that is still queued.
    WaitForSaves();
    std::optional<std::string> text;
    try
    {
        text = GetJSONText(inFileName);
    }
    catch (const UnsuitableFileError& error)
    {
        SetAside(inFileName, error.what());
        return std::nullopt;
    }
    if (text && text->empty())
    {
        return std::nullopt;
    }
    // The limit is 1,048,576 bytes; a text of that size or more is not kept in memory for
    // comparison.
    if (text && text->size() < std::size_t{1} << 20)
    {
        // Small files are single records: an unchanged save of one is then not written again.
        Remember(FullPath(inFileName), *text);
    }
    return text;
}

// Writes at once on the calling thread, past the queue. ReadList reaches it only after
// GetReadableText has waited for earlier saves, and AppendByRewriting runs as part of a save.
bool DataManager::WriteTextToFile(const std::string& inJSONText, const std::string& inFileName)
{
    if (!DataFolder::IsWritable())
    {
        Log::Warning(FullPath(inFileName) + " is not saved. " + DataFolder::WriteProblem());
        return false;
    }
    TextFile::WriteAtomically(FullPath(inFileName), inJSONText);
    Forget(FullPath(inFileName));
    return true;
}

std::optional<std::string> DataManager::SetAside(const std::string& inFileName, const std::string& inProblem)
{
    const std::string path = FullPath(inFileName);
    // The path is about to lose its file, so the remembered text must not stand for whatever is
    // written there next.
    Forget(path);
    if (!DataFolder::IsWritable())
    {
        Log::Error(path + " cannot be read as its record (" + inProblem +
                   "); it stays in place, since the data folder cannot be written");
        return std::nullopt;
    }
    const std::string aside = TextFile::MoveAside(path);
    Log::Error(path + " cannot be read as its record (" + inProblem + "); moved it to " + aside);
    return aside;
}

bool DataManager::RepairInterruptedAppend(const std::string& inFileName, const std::string& inText)
{
    const std::optional<std::string> repaired = JSONUtils::RepairedInterruptedAppend(inText);
    if (!repaired || !DataFolder::IsWritable())
    {
        return false;
    }
    // The cut text is kept: it may be a truncation rather than an interrupted append.
    const std::optional<std::string> aside = SetAside(inFileName, "its last save was interrupted");
    // If the damaged text could not be moved aside, nothing is written, since the new list would
    // replace the only copy.
    if (!aside)
    {
        return false;
    }
    TextFile::WriteAtomically(FullPath(inFileName), *repaired);
    Log::Info("Carried every whole record from " + *aside + " into a new " + FullPath(inFileName));
    return true;
}

void DataManager::ReportDefaultedFields(const std::string& inFileName,
                                        const std::vector<std::string>& inProblems)
{
    for (const std::string& problem : inProblems)
    {
        Log::Warning(FullPath(inFileName) + ": " + problem + "; the field keeps its default");
    }
}

void DataManager::ReportReplacedText(const std::string& inFileName)
{
    Log::Warning(FullPath(inFileName) +
                 ": text that is not Unicode (a lone surrogate, or bytes that are not " +
                 "UTF-8) is replaced by U+FFFD; the rest of the record is kept");
}

void DataManager::ReportCarried(const std::string& inFileName, std::size_t inCount,
                                const std::string& inAside)
{
    if (inCount == 0)
    {
        Log::Warning("No whole record could be carried from " + inAside + " into a new " +
                     FullPath(inFileName));
        return;
    }
    Log::Info("Carried " + std::to_string(inCount) + (inCount == 1 ? " record" : " records") + " from " +
              inAside + " into a new " + FullPath(inFileName));
}
