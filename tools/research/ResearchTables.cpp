#include "ResearchTables.h"

#include "CardPosition.h"
#include "MemoryListScore.h"
#include "game/profile/DataPlayer.h"

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace
{
enum eTable
{
    ANSWERS,
    WORDS,
    BOARDS,
    TURNS,
    PICKS,
    LAYOUT,
};

// Rows wait in memory up to this many bytes before they go to their file.
constexpr size_t BUFFER_BYTES = size_t{1} << 20;
// "nil" is the profile's stored meaning of no participant ID, not an ID.
std::string_view ParticipantIDOf(const std::string& inStored)
{
    return inStored == Data::Player::NO_PARTICIPANT_ID ? std::string_view() : std::string_view(inStored);
}

// A value the record does not hold (not given, or made by a build before the field existed) stays empty.
template <class T> CsvWriter& Optional(CsvWriter& ioCsv, const std::optional<T>& inValue)
{
    if (!inValue)
    {
        return ioCsv.Empty();
    }
    if constexpr (std::is_same_v<T, bool>)
    {
        return ioCsv.Bool(*inValue);
    }
    else
    {
        return ioCsv.Int(*inValue);
    }
}

// The columns every record of both tasks adds after its own: when, in which session and build, and the seed.
template <class Packet> void AddRecordColumns(CsvWriter& ioCsv, const Packet& inRecord)
{
    ioCsv.Text(inRecord.RecordedAt).Text(inRecord.SessionId).Text(inRecord.AppVersion);
    Optional(ioCsv, inRecord.Seed);
}

void AddCard(CsvWriter& ioCsv, std::string_view inCell)
{
    if (const std::optional<CardPosition> card = CardPosition::Parse(inCell))
    {
        ioCsv.Int(card->Row).Int(card->Column);
    }
    else
    {
        ioCsv.Empty().Empty();
    }
}
} // namespace

ResearchTables::ResearchTables(const std::string& inFolder)
{
    _tables.push_back({"memory_list_answers.csv",
                       CsvWriter({"guid", "participant_id", "language", "answer", "accuracy", "response_time",
                                  "word_display_rate", "cheats", "pool_words", "shown_words", "picked_words",
                                  "false_words", "recorded_at", "session_id", "app_version", "seed",
                                  "game_language", "pool_id", "first_word_delay", "percentage_of_correct_words",
                                  "shuffle_words", "word_count", "score_delay", "frame_seconds"}),
                       {},
                       {},
                       {}});
    _tables.push_back(
        {"memory_list_words.csv",
         CsvWriter({"guid", "answer", "word", "shown", "shown_position", "picked", "false_memory"}),
         {},
         {},
         {}});
    _tables.push_back({"matching_boards.csv",
                       CsvWriter({"guid", "participant_id", "language", "board", "grid_size", "time_spent",
                                  "accuracy", "turns", "cards_per_group", "theme", "recorded_at", "session_id",
                                  "app_version", "seed", "memorize_skipped", "memorize_seconds", "frame_seconds"}),
                       {},
                       {},
                       {}});
    _tables.push_back({"matching_turns.csv",
                       CsvWriter({"guid", "board", "turn", "card1_row", "card1_column", "card2_row",
                                  "card2_column", "match", "timing", "time_since_previous", "first_card_row",
                                  "first_card_column", "first_press_time", "second_press_time"}),
                       {},
                       {},
                       {}});
    _tables.push_back({"memory_list_picks.csv",
                       CsvWriter({"guid", "answer", "pick", "word", "picked", "time"}),
                       {},
                       {},
                       {}});
    _tables.push_back(
        {"matching_layout.csv", CsvWriter({"guid", "board", "row", "column", "picture"}), {}, {}, {}});
    std::filesystem::create_directories(inFolder);
    for (Table& table : _tables)
    {
        table.Path = (std::filesystem::path(inFolder) / table.FileName).string();
        // Beside its place, so that putting it there is a rename within one file system.
        table.PartPath = table.Path + "." + std::to_string(::getpid()) + ".partial";
        table.File.open(table.PartPath, std::ios::binary | std::ios::trunc);
        if (!table.File)
        {
            throw std::runtime_error("cannot write " + table.PartPath);
        }
    }
}

ResearchTables::~ResearchTables()
{
    if (_committed)
    {
        return;
    }
    for (Table& table : _tables)
    {
        table.File.close();
        std::error_code ignored;
        std::filesystem::remove(table.PartPath, ignored);
    }
}

void ResearchTables::Drain(Table& ioTable, bool inAll)
{
    if (inAll || ioTable.Csv.Result().size() >= BUFFER_BYTES)
    {
        ioTable.File << ioTable.Csv.TakeText();
    }
}

void ResearchTables::Add(const MemoryListPacket& inRecord, int inNumber)
{
    const MemoryListScore score(inRecord);
    CsvWriter& answers = _tables[ANSWERS].Csv;
    CsvWriter& words = _tables[WORDS].Csv;
    CsvWriter& picks = _tables[PICKS].Csv;
    answers.Text(inRecord.GUID).Text(ParticipantIDOf(inRecord.ParticipantID)).Text(inRecord.Language).Int(inNumber);
    answers.Float(inRecord.Accuracy).Float(inRecord.ResponseTime).Float(inRecord.WordDisplayRate);
    answers.Bool(inRecord.Cheats).Int(static_cast<int64_t>(inRecord.WordPool.size()));
    answers.Int(static_cast<int64_t>(inRecord.WordsShown.size()));
    answers.Int(static_cast<int64_t>(inRecord.SelectedWords.size()));
    answers.Int(static_cast<int64_t>(inRecord.FalseMemoryWords.size()));
    AddRecordColumns(answers, inRecord);
    answers.Text(inRecord.GameLanguage).Text(inRecord.PoolId).Float(inRecord.FirstWordDelay);
    answers.Float(inRecord.PercentageOfCorrectWords);
    Optional(answers, inRecord.ShuffleWords);
    Optional(answers, inRecord.WordCount);
    answers.Float(inRecord.ScoreDelay).Float(inRecord.FrameSeconds);
    answers.EndRow();
    if (inRecord.Picks)
    {
        for (size_t i = 0; i < inRecord.Picks->size(); ++i)
        {
            const MemoryListPick& pick = (*inRecord.Picks)[i];
            picks.Text(inRecord.GUID).Int(inNumber).Int(static_cast<int64_t>(i) + 1).Text(pick.Word);
            picks.Bool(pick.Picked).Float(pick.Time);
            picks.EndRow();
        }
    }
    for (const MemoryListScore::Word& word : score.Words())
    {
        words.Text(inRecord.GUID).Int(inNumber).Text(word.Text).Bool(word.ShownPosition.has_value());
        word.ShownPosition ? words.Int(*word.ShownPosition) : words.Empty();
        words.Bool(word.Picked).Bool(word.FalseMemory);
        words.EndRow();
    }
    Drain(_tables[ANSWERS], false);
    Drain(_tables[WORDS], false);
    Drain(_tables[PICKS], false);
}

void ResearchTables::Add(const MatchingPacket& inRecord, int inNumber)
{
    CsvWriter& boards = _tables[BOARDS].Csv;
    CsvWriter& turns = _tables[TURNS].Csv;
    CsvWriter& layout = _tables[LAYOUT].Csv;
    boards.Text(inRecord.GUID).Text(ParticipantIDOf(inRecord.ParticipantID)).Text(inRecord.Language).Int(inNumber);
    boards.Text(inRecord.GridSize)
        .Float(inRecord.TimeSpent)
        .Float(inRecord.Accuracy)
        .Int(inRecord.NumOfTurns);
    boards.Int(inRecord.NumOfCardsToMatch).Text(inRecord.Theme);
    AddRecordColumns(boards, inRecord);
    Optional(boards, inRecord.MemorizeSkipped);
    boards.Float(inRecord.MemorizeSeconds).Float(inRecord.FrameSeconds);
    boards.EndRow();
    if (inRecord.Layout)
    {
        for (const MatchingCell& cell : *inRecord.Layout)
        {
            layout.Text(inRecord.GUID).Int(inNumber);
            AddCard(layout, cell.Cell);
            layout.Text(cell.Picture);
            layout.EndRow();
        }
    }
    float previous = 0.0f;
    for (size_t i = 0; i < inRecord.Turns.size(); ++i)
    {
        const MatchingTurn& turn = inRecord.Turns[i];
        turns.Text(inRecord.GUID).Int(inNumber).Int(static_cast<int64_t>(i) + 1);
        const std::optional<std::vector<CardPosition>> cards = CardPosition::ParseSelection(turn.Selection);
        for (size_t card = 0; card < 2; ++card)
        {
            if (cards && card < cards->size())
            {
                turns.Int((*cards)[card].Row).Int((*cards)[card].Column);
            }
            else
            {
                turns.Empty().Empty();
            }
        }
        // The first turn's time counts from the moment the cards were turned face down.
        turns.Bool(turn.Match).Float(turn.Timing).Float(turn.Timing - previous);
        AddCard(turns, turn.FirstCard);
        turns.Float(turn.FirstPressTime).Float(turn.SecondPressTime);
        turns.EndRow();
        previous = turn.Timing;
    }
    Drain(_tables[BOARDS], false);
    Drain(_tables[TURNS], false);
    Drain(_tables[LAYOUT], false);
}

void ResearchTables::Commit()
{
    for (Table& table : _tables)
    {
        Drain(table, true);
        table.File.flush();
        table.File.close();
        if (!table.File)
        {
            throw std::runtime_error("cannot write " + table.Path);
        }
    }
    for (Table& table : _tables)
    {
        std::error_code error;
        std::filesystem::rename(table.PartPath, table.Path, error);
        if (error)
        {
            throw std::runtime_error("cannot write " + table.Path + ": " + error.message());
        }
    }
    _committed = true;
}
