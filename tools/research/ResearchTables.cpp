#include "ResearchTables.h"

#include "CardPosition.h"
#include "MemoryListScore.h"
#include "RecordNumbering.h"
#include "engine/core/TextFile.h"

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
};
} // namespace

ResearchTables::ResearchTables(const std::vector<MemoryListPacket>& inMemoryList,
                               const std::vector<MatchingPacket>& inMatching)
{
    _tables.push_back(
        {"memory_list_answers.csv", CsvWriter({"guid", "participant_id", "language", "answer", "accuracy",
                                               "response_time", "word_display_rate", "cheats", "pool_words",
                                               "shown_words", "picked_words", "false_words"})});
    _tables.push_back({"memory_list_words.csv", CsvWriter({"guid", "answer", "word", "shown",
                                                           "shown_position", "picked", "false_memory"})});
    _tables.push_back(
        {"matching_boards.csv", CsvWriter({"guid", "participant_id", "language", "board", "grid_size",
                                           "time_spent", "accuracy", "turns", "cards_per_group", "theme"})});
    _tables.push_back(
        {"matching_turns.csv", CsvWriter({"guid", "board", "turn", "card1_row", "card1_column", "card2_row",
                                          "card2_column", "match", "timing", "time_since_previous"})});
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
    for (const auto& [record, number] : numbered)
    {
        const MemoryListScore score(*record);
        answers.Text(record->GUID).Text(record->ParticipantID).Text(record->Language).Int(number);
        answers.Float(record->Accuracy).Float(record->ResponseTime).Float(record->WordDisplayRate);
        answers.Bool(record->Cheats).Int(static_cast<int64_t>(record->WordPool.size()));
        answers.Int(static_cast<int64_t>(record->WordsShown.size()));
        answers.Int(static_cast<int64_t>(record->SelectedWords.size()));
        answers.Int(static_cast<int64_t>(record->FalseMemoryWords.size()));
        answers.EndRow();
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
    for (const auto& [record, number] : numbered)
    {
        boards.Text(record->GUID).Text(record->ParticipantID).Text(record->Language).Int(number);
        boards.Text(record->GridSize)
            .Float(record->TimeSpent)
            .Float(record->Accuracy)
            .Int(record->NumOfTurns);
        boards.Int(record->NumOfCardsToMatch).Text(record->Theme);
        boards.EndRow();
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
