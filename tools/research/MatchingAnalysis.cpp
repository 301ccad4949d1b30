/*
 * Describes the matching task to the general record analysis: its export tables, how a record
 * fills them, its key, its measures and how its joined database columns are read back. Make
 * gathers these as hooks and hands them to RecordAnalysis::Of. Tables and AddRows are tied by
 * position alone: the cells are written without their column names, so a column added, moved or
 * removed in one must be changed in the other as well.
 */
#include "MatchingAnalysis.h"

#include "CardPosition.h"
#include "DatabaseRecordReader.h"
#include "ExportCells.h"
#include "MatchingChecks.h"
#include "MatchingFigures.h"
#include "RecordKey.h"
#include "game/research/DataSender.h"

namespace
{
// The places of the tables in the list that Tables returns; AddRows picks its writers by them, so
// both must keep the same order.
enum eTable
{
    BOARDS,
    TURNS,
    LAYOUT,
};

constexpr const char* GUID = Codebook::GUID;
constexpr const char* HEX = Codebook::HEX;
constexpr const char* FLAG = Codebook::FLAG;
constexpr const char* FROM_ONE = Codebook::FROM_ONE;
constexpr const char* LANGUAGES = Codebook::LANGUAGES;

// Each column gives its name, type, unit, meaning and possible values, in the order in which
// AddRows writes the cells. Rows of the three tables belong together by guid and board, which is
// why both lead the turns and the layout.
std::vector<RecordAnalysis::Table> Tables()
{
    return {RecordAnalysis::MakeTable(
                "matching_boards.csv", 1,
                {{"guid", "text", "", GUID, HEX},
                 {"participant_id", "text", "", "the participant ID typed in on the phone",
                  "any text; empty when none"},
                 {"language", "text", "", "the display language when the board was won", LANGUAGES},
                 {"board", "integer", "count", "number of the board within its installation, in record order",
                  FROM_ONE},
                 {"grid_size", "text", "", "columns x rows of the board, as recorded", "for example 4x3"},
                 {"time_spent", "number", "s",
                  "time of play, from the cards turning face down to the last pair", "0 or more"},
                 {"accuracy", "number", "share", "share of the recorded turns that matched", "0 to 1"},
                 {"turns", "integer", "count", "turns of the round, a press of the empty card included",
                  "0 or more"},
                 {"cards_per_group", "integer", "count", "equal cards that form one group", "2"},
                 {"theme", "text", "", "the card set", "any text"},
                 {"recorded_at", "text", "",
                  "UTC date and time of the press that found the last pair, ISO 8601 with milliseconds",
                  "a date and time, or empty"},
                 {"session_id", "text", "", "the same for every record of one start of the game",
                  "32 hexadecimal digits, or empty"},
                 {"app_version", "text", "", "the game's version", "any text, or empty"},
                 {"seed", "integer", "", "the seed of the round's random draws, which replays the round",
                  "0 or more, or empty"},
                 {"memorize_skipped", "0/1", "", "the participant skipped the rest of the memorising time",
                  "1 yes, 0 no, or empty"},
                 {"memorize_seconds", "number", "s",
                  "the board lay face up to memorise, from its first drawn frame to the skip's press or the "
                  "countdown's end",
                  "0 or more, or empty"},
                 {"frame_seconds", "number", "s", "median real length of the round's frames",
                  "more than 0, or empty"},
                 {"study_id", "text", "", "the study file's identifier", "any text, or empty"},
                 {"study_version", "integer", "", "the study file's version", "any whole number, or empty"}}),
            RecordAnalysis::MakeTable(
                "matching_turns.csv", 1,
                {{"guid", "text", "", GUID, HEX},
                 {"board", "integer", "count", "the board's number; joins matching_boards on guid and board",
                  FROM_ONE},
                 {"turn", "integer", "count", "1 for the board's first recorded turn", FROM_ONE},
                 {"card1_row", "integer", "count", "row of the first card, counted from 1",
                  "1 or more, or empty"},
                 {"card1_column", "integer", "count", "column of the first card, counted from 1",
                  "1 or more, or empty"},
                 {"card2_row", "integer", "count", "row of the second card, counted from 1",
                  "1 or more, or empty"},
                 {"card2_column", "integer", "count", "column of the second card, counted from 1",
                  "1 or more, or empty"},
                 {"match", "0/1", "", "the two cards were equal", FLAG},
                 {"timing", "number", "s", "time of play when the turn was judged", "0 or more"},
                 {"time_since_previous", "number", "s",
                  "time since the previous turn; for the first turn, since the cards turned face down",
                  "0 or more"},
                 {"first_card_row", "integer", "count", "row of the card pressed first, counted from 1",
                  "1 or more, or empty"},
                 {"first_card_column", "integer", "count", "column of the card pressed first, counted from 1",
                  "1 or more, or empty"},
                 {"first_press_time", "number", "s",
                  "from the first drawn frame of play to the turn's first press", "0 or more, or empty"},
                 {"second_press_time", "number", "s",
                  "from the first drawn frame of play to the turn's second press", "0 or more, or empty"}}),
            RecordAnalysis::MakeTable(
                "matching_layout.csv", 2,
                {{"guid", "text", "", GUID, HEX},
                 {"board", "integer", "count", "the board's number; joins matching_boards on guid and board",
                  FROM_ONE},
                 {"row", "integer", "count", "row of the cell, counted from 1", "1 or more, or empty"},
                 {"column", "integer", "count", "column of the cell, counted from 1", "1 or more, or empty"},
                 {"picture", "text", "", "the picture of the cell's card",
                  "any text; empty for the empty card"}})};
}

// Writes two cells in either case, row and column or two empty ones, so that a cell name that
// cannot be parsed does not shift the columns after it.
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

// Writes one row for the board, one for each cell of its layout and one for each turn. inNumber is
// the number that the export gave the record, repeated in each row so that the tables can be
// joined.
void AddRows(const MatchingPacket& inRecord, int inNumber, const std::vector<CsvWriter*>& inTables)
{
    CsvWriter& boards = *inTables[BOARDS];
    CsvWriter& turns = *inTables[TURNS];
    CsvWriter& layout = *inTables[LAYOUT];
    boards.Text(inRecord.GUID)
        .Text(ExportCells::ParticipantID(inRecord.ParticipantID))
        .Text(inRecord.Language)
        .Int(inNumber);
    boards.Text(inRecord.GridSize)
        .Float(inRecord.TimeSpent)
        .Float(inRecord.Accuracy)
        .Int(inRecord.NumOfTurns);
    boards.Int(inRecord.NumOfCardsToMatch).Text(inRecord.Theme);
    // Adds four cells in the middle of the row: recorded_at, session_id, app_version and seed. A
    // change there moves every board column from memorize_skipped on.
    ExportCells::AddRecordColumns(boards, inRecord);
    ExportCells::Optional(boards, inRecord.MemorizeSkipped);
    boards.Float(inRecord.MemorizeSeconds).Float(inRecord.FrameSeconds);
    boards.Text(inRecord.StudyId);
    // The version is a plain number that cannot say "none", so the identifier decides: without a
    // study the cell stays empty and shows no version that belongs to nothing.
    inRecord.StudyId.empty() ? boards.Empty() : boards.Int(inRecord.StudyVersion);
    boards.EndRow();
    // A record without a layout adds no rows to this table, rather than rows of empty cells.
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
    // Starting from 0 makes the first turn's time_since_previous its own timing: timings of 2.5
    // and 4 give 2.5 and 1.5.
    float previous = 0.0f;
    for (size_t i = 0; i < inRecord.Turns.size(); ++i)
    {
        const MatchingTurn& turn = inRecord.Turns[i];
        turns.Text(inRecord.GUID).Int(inNumber).Int(static_cast<int64_t>(i) + 1);
        // A selection that cannot be parsed gives no cards at all, and the turn is still written
        // with its card cells empty.
        const std::optional<std::vector<CardPosition>> cards = CardPosition::ParseSelection(turn.Selection);
        // Runs twice whatever the selection holds, because the table has columns for exactly two
        // cards: a missing card leaves two empty cells, and a third would not be written.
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
        // The card pressed first has two columns of its own; a turn without recorded presses has
        // no cell name here and leaves them empty.
        AddCard(turns, turn.FirstCard);
        turns.Float(turn.FirstPressTime).Float(turn.SecondPressTime);
        turns.EndRow();
        // Set only after the difference above has been written, or every difference would be 0.
        previous = turn.Timing;
    }
}

// Joins the board's result and its turns into one text. The time of recording, session, build,
// seed, layout, study, memorising and presses are not part of it, so two records that differ only
// in those have the same key. The order of the calls is part of the key: moving one changes the
// key of the records.
std::string Key(const MatchingPacket& inRecord)
{
    RecordKey key;
    key.Add(inRecord.GUID).Add(inRecord.ParticipantID).Add(inRecord.Language).Add(inRecord.GridSize);
    key.Add(inRecord.Theme).Add(inRecord.TimeSpent).Add(inRecord.Accuracy).Add(inRecord.NumOfTurns);
    key.Add(inRecord.NumOfCardsToMatch);
    for (const MatchingTurn& turn : inRecord.Turns)
    {
        key.Add(turn.Selection).Add(turn.Match ? 1 : 0).Add(turn.Timing);
    }
    return key.Text();
}
} // namespace

RecordAnalysis MatchingAnalysis::Make()
{
    RecordAnalysis::Hooks<MatchingPacket> hooks;
    hooks.TaskName = "matching";
    hooks.Members = {"GridSize", "Turns"};
    hooks.Tables = Tables();
    hooks.AddRows = &AddRows;
    hooks.Row = [](const MatchingPacket& inRecord, size_t inPosition)
    { return ResearchRow(inRecord, inPosition); };
    hooks.Findings = &MatchingChecks::Findings;
    hooks.Key = &Key;
    // Group is the grid size, which is what the plot titles below say the boards are grouped by;
    // change them together.
    hooks.Measure = [](const MatchingPacket& inRecord)
    {
        RecordAnalysis::Measures measures;
        measures.Accuracy = inRecord.Accuracy;
        measures.Seconds = inRecord.TimeSpent;
        measures.Group = inRecord.GridSize;
        return measures;
    };
    hooks.PlotTitles = RecordAnalysis::Plots{
        "Matching: accuracy per board, by grid size", "Share of turns matched",
        "Matching: time per board, by grid size", "Time", "Board (within the installation)"};
    // The matching figures are made without any of the sources, so the parameter has no name.
    hooks.Figures = [](const TaskFigures::Sources&) -> std::unique_ptr<TaskFigures>
    { return std::make_unique<MatchingFigures>(); };
    // The upload joins the turns into their text forms and their presses into a JSON array.
    hooks.FromColumn = [](MatchingPacket& ioRecord, std::string_view inColumn,
                          const std::string& inText) -> std::optional<std::string>
    {
        // A returned text is the reason why the column cannot be read, and nullopt means no
        // objection. The name is tested before the parser runs, so a column other than these two
        // leaves the record untouched.
        if (inColumn == "Turns" && !DatabaseRecordReader::ParseTurns(inText, ioRecord.Turns))
        {
            return "its Turns text is not a list of turns";
        }
        // This column may come before or after Turns: ParsePresses makes the turns when there are
        // none yet and otherwise adds to those read. A number of presses that differs from the
        // number of turns is refused by whichever of the two comes second.
        if (inColumn == "TurnPresses" && !DatabaseRecordReader::ParsePresses(inText, ioRecord.Turns))
        {
            return "its TurnPresses text is not a list of presses, one for each of its turns";
        }
        return std::nullopt;
    };
    // The record type is found by the upload's own constant for the table name, so that reading
    // and upload cannot come to name different tables.
    return RecordAnalysis::Of(RecordAnalysis::RegisteredType(DataSender::TABLE_NAME_CARDMATCHING),
                              std::move(hooks));
}
