#include "ResearchTables.h"

#include "CardPosition.h"
#include "MemoryListScore.h"
#include "RecordNumbering.h"
#include "engine/core/TextFile.h"
#include "game/profile/DataPlayer.h"

#include <filesystem>
#include <future>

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

ResearchTables::ResearchTables(const std::vector<MemoryListPacket>& inMemoryList,
                               const std::vector<MatchingPacket>& inMatching)
{
    _tables.push_back(
        {"memory_list_answers.csv", CsvWriter({"guid", "participant_id", "language", "answer", "accuracy",
                                               "response_time", "word_display_rate", "cheats", "pool_words",
                                               "shown_words", "picked_words", "false_words", "recorded_at",
                                               "session_id", "app_version", "seed", "game_language", "pool_id", "first_word_delay",
                                               "percentage_of_correct_words", "shuffle_words", "word_count",
                                               "score_delay", "frame_seconds"})});
    _tables.push_back({"memory_list_words.csv", CsvWriter({"guid", "answer", "word", "shown",
                                                           "shown_position", "picked", "false_memory"})});
    _tables.push_back(
        {"matching_boards.csv",
         CsvWriter({"guid", "participant_id", "language", "board", "grid_size", "time_spent", "accuracy", "turns",
                    "cards_per_group", "theme", "recorded_at", "session_id", "app_version", "seed",
                    "memorize_skipped", "memorize_seconds", "frame_seconds"})});
    _tables.push_back(
        {"matching_turns.csv",
         CsvWriter({"guid", "board", "turn", "card1_row", "card1_column", "card2_row", "card2_column", "match",
                    "timing", "time_since_previous", "first_card_row", "first_card_column", "first_press_time",
                    "second_press_time"})});
    _tables.push_back({"memory_list_picks.csv", CsvWriter({"guid", "answer", "pick", "word", "picked", "time"})});
    _tables.push_back({"matching_layout.csv", CsvWriter({"guid", "board", "row", "column", "picture"})});
    // The two tasks fill tables of their own, so they are built side by side.
    std::future<size_t> memoryListRepeats =
        std::async(std::launch::async, [&] { return AddMemoryList(inMemoryList); });
    _repeats = AddMatching(inMatching);
    _repeats += memoryListRepeats.get();
}

size_t ResearchTables::AddMemoryList(const std::vector<MemoryListPacket>& inRecords)
{
    const auto numbered = RecordNumbering::Number(inRecords);
    CsvWriter& answers = _tables[ANSWERS].Csv;
    CsvWriter& words = _tables[WORDS].Csv;
    CsvWriter& picks = _tables[PICKS].Csv;
    for (const auto& [record, number] : numbered)
    {
        const MemoryListScore score(*record);
        answers.Text(record->GUID).Text(ParticipantIDOf(record->ParticipantID)).Text(record->Language).Int(number);
        answers.Float(record->Accuracy).Float(record->ResponseTime).Float(record->WordDisplayRate);
        answers.Bool(record->Cheats).Int(static_cast<int64_t>(record->WordPool.size()));
        answers.Int(static_cast<int64_t>(record->WordsShown.size()));
        answers.Int(static_cast<int64_t>(record->SelectedWords.size()));
        answers.Int(static_cast<int64_t>(record->FalseMemoryWords.size()));
        AddRecordColumns(answers, *record);
        answers.Text(record->GameLanguage).Text(record->PoolId).Float(record->FirstWordDelay);
        answers.Float(record->PercentageOfCorrectWords);
        Optional(answers, record->ShuffleWords);
        Optional(answers, record->WordCount);
        answers.Float(record->ScoreDelay).Float(record->FrameSeconds);
        answers.EndRow();
        if (record->Picks)
        {
            for (size_t i = 0; i < record->Picks->size(); ++i)
            {
                const MemoryListPick& pick = (*record->Picks)[i];
                picks.Text(record->GUID).Int(number).Int(static_cast<int64_t>(i) + 1).Text(pick.Word);
                picks.Bool(pick.Picked).Float(pick.Time);
                picks.EndRow();
            }
        }
        for (const MemoryListScore::Word& word : score.Words())
        {
            words.Text(record->GUID).Int(number).Text(word.Text).Bool(word.ShownPosition.has_value());
            word.ShownPosition ? words.Int(*word.ShownPosition) : words.Empty();
            words.Bool(word.Picked).Bool(word.FalseMemory);
            words.EndRow();
        }
    }
    return inRecords.size() - numbered.size();
}

size_t ResearchTables::AddMatching(const std::vector<MatchingPacket>& inRecords)
{
    const auto numbered = RecordNumbering::Number(inRecords);
    CsvWriter& boards = _tables[BOARDS].Csv;
    CsvWriter& turns = _tables[TURNS].Csv;
    CsvWriter& layout = _tables[LAYOUT].Csv;
    for (const auto& [record, number] : numbered)
    {
        boards.Text(record->GUID).Text(ParticipantIDOf(record->ParticipantID)).Text(record->Language).Int(number);
        boards.Text(record->GridSize)
            .Float(record->TimeSpent)
            .Float(record->Accuracy)
            .Int(record->NumOfTurns);
        boards.Int(record->NumOfCardsToMatch).Text(record->Theme);
        AddRecordColumns(boards, *record);
        Optional(boards, record->MemorizeSkipped);
        boards.Float(record->MemorizeSeconds).Float(record->FrameSeconds);
        boards.EndRow();
        if (record->Layout)
        {
            for (const MatchingCell& cell : *record->Layout)
            {
                layout.Text(record->GUID).Int(number);
                AddCard(layout, cell.Cell);
                layout.Text(cell.Picture);
                layout.EndRow();
            }
        }
        float previous = 0.0f;
        for (size_t i = 0; i < record->Turns.size(); ++i)
        {
            const MatchingTurn& turn = record->Turns[i];
            turns.Text(record->GUID).Int(number).Int(static_cast<int64_t>(i) + 1);
            const std::optional<std::vector<CardPosition>> cards =
                CardPosition::ParseSelection(turn.Selection);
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
    }
    return inRecords.size() - numbered.size();
}

void ResearchTables::Write(const std::string& inFolder) const
{
    std::filesystem::create_directories(inFolder);
    for (const Table& table : _tables)
    {
        TextFile::WriteAtomically((std::filesystem::path(inFolder) / table.FileName).string(),
                                  table.Csv.Result());
    }
}
