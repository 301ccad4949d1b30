/*
 * Describes the memory-list task to the shared record analysis: its export tables, row writers,
 * record key, measures, figures and linked database rows. Make gathers these as hooks and hands
 * them over in one piece. One answer becomes one row of the answers table and any number of rows
 * in the tables of words, picks and items, joined on guid and answer. Cells are written by
 * position, so the column lists in Tables and the writing calls in AddRows and its helpers must
 * change together. Test items come from a table of their own in the database, and JoinItems puts
 * them back into their records.
 */
#include "MemoryListAnalysis.h"

#include "ExportCells.h"
#include "MemoryListChecks.h"
#include "MemoryListFigures.h"
#include "MemoryListScore.h"
#include "RecordKey.h"
#include "SignalDetection.h"

#include "game/research/DataSender.h"
#include <cmath>
#include <map>

namespace
{
// Positions in the list of writers that AddRows receives. The order must stay that of the tables
// returned by Tables, or rows would land in the wrong file.
enum eTable
{
    ANSWERS,
    WORDS,
    PICKS,
    ITEMS,
};

constexpr const char* GUID = Codebook::GUID;
constexpr const char* HEX = Codebook::HEX;
constexpr const char* FLAG = Codebook::FLAG;
constexpr const char* FROM_ONE = Codebook::FROM_ONE;
constexpr const char* LANGUAGES = Codebook::LANGUAGES;

// The columns of a table of the answers' parts, after the two that key them to their answer.
std::vector<Codebook::Entry> Keyed(std::vector<Codebook::Entry> inColumns)
{
    // The keys go in front because each row of these tables starts with the GUID and the answer's
    // number.
    inColumns.insert(inColumns.begin(),
                     {{"guid", "text", "", GUID, HEX},
                      {"answer", "integer", "count",
                       "the answer's number; joins memory_list_answers on guid and answer", FROM_ONE}});
    return inColumns;
}

// The order of the entries is the order in which the cells are written. For the answers, AddRows
// fills the columns up to list_count, partly through ExportCells::AddRecordColumns, and
// AddRecognition fills the last eight, from hit_rate on. A column inserted here without a matching
// write would put every later value under the wrong heading.
std::vector<RecordAnalysis::Table> Tables()
{
    return {
        RecordAnalysis::MakeTable(
            "memory_list_answers.csv", 1,
            {{"guid", "text", "", GUID, HEX},
             {"participant_id", "text", "", "the participant ID typed in on the phone",
              "any text; empty when none"},
             {"language", "text", "", "the display language when the answer was given", LANGUAGES},
             {"answer", "integer", "count", "number of the answer within its installation, in record order",
              FROM_ONE},
             {"accuracy", "number", "share",
              "the game's accuracy: (hits - false words) / shown words, clamped", "0 to 1"},
             {"response_time", "number", "s", "time from the appearance of the options to the confirmation",
              "0 or more"},
             {"word_display_rate", "number", "s",
              "seconds each word was shown (the display setting in force)", "more than 0"},
             {"cheats", "0/1", "", "cheat mode was on; such answers are left out of the report's figures",
              FLAG},
             {"pool_words", "integer", "count", "words of the list, shown and never shown", "0 or more"},
             {"shown_words", "integer", "count", "words shown one by one", "0 to pool_words"},
             {"picked_words", "integer", "count", "words the participant picked", "0 to pool_words"},
             {"false_words", "integer", "count", "picked words that were never shown (false memories)",
              "0 to picked_words"},
             {"recorded_at", "text", "",
              "UTC date and time of the press of \"Done\", ISO 8601 with milliseconds",
              "a date and time, or empty"},
             {"session_id", "text", "", "the same for every record of one start of the game",
              "32 hexadecimal digits, or empty"},
             {"app_version", "text", "", "the game's version", "any text, or empty"},
             {"seed", "integer", "", "the seed of the round's random draws, which replays the round",
              "0 or more, or empty"},
             {"game_language", "text", "", "language of the words",
              "English, Chinese, Malay, Tamil, or empty"},
             {"pool_id", "text", "", "the word pool", "any text, or empty"},
             {"first_word_delay", "number", "s", "from the start of the list to its first word",
              "0 or more, or empty"},
             {"percentage_of_correct_words", "number", "share", "share of the pool chosen to be shown",
              "0 to 1, or empty"},
             {"shuffle_words", "0/1", "", "the pool's words were shuffled", "1 yes, 0 no, or empty"},
             {"word_count", "integer", "count", "the words-per-list setting; 0 for the whole pool",
              "0 or more, or empty"},
             {"score_delay", "number", "s", "from \"Done\" to the score", "0 or more, or empty"},
             {"frame_seconds", "number", "s", "median real length of the round's frames",
              "more than 0, or empty"},
             {"critical_word", "text", "",
              "the list's critical word (the theme word every list word is associated with), never shown "
              "and always offered",
              "a word of the list, or empty when the list has none or the record is older"},
             {"critical_word_picked", "0/1", "", "the critical word was picked (answered seen)",
              "1 yes, 0 no, or empty without a critical word"},
             {"study_id", "text", "", "the study file's identifier", "any text, or empty"},
             {"study_version", "integer", "", "the study file's version", "any whole number, or empty"},
             {"test_mode", "text", "", "the test: one multi-select of all options, or one word at a time",
              "select, old-new, or empty"},
             {"list_index", "integer", "count", "place of the list in its session, counted from 1",
              "1 to list_count, or empty"},
             {"list_count", "integer", "count", "lists in the session (1 without sessions)",
              "1 or more, or empty"},
             {"hit_rate", "number", "share", "share of the studied test words answered seen",
              "0 to 1, or empty without test items"},
             {"false_alarm_rate_related", "number", "share",
              "share of the related words (of the studied list, not shown, not critical) answered seen",
              "0 to 1, or empty without such items"},
             {"false_alarm_rate_unrelated", "number", "share",
              "share of the unrelated words (of lists not studied in the session) answered seen",
              "0 to 1, or empty without such items"},
             {"false_alarm_rate_critical_lure", "number", "share",
              "share of the critical-lure items (the studied list's critical word) answered seen",
              "0 to 1, or empty without such items"},
             {"false_alarm_rate_unrelated_critical", "number", "share",
              "share of the critical words of unstudied lists answered seen: the baseline of the critical "
              "lure's rate",
              "0 to 1, or empty without such items"},
             {"critical_lure_endorsed", "0/1", "",
              "the critical-lure item was answered seen (critical-word endorsement)",
              "1 yes, 0 no, or empty without a critical-lure item"},
             {"d_prime", "number", "z",
              "d' = z(hit rate) - z(unrelated false-alarm rate), both with the log-linear correction "
              "(seen + 0.5) / (items + 1) of Hautus (1995), so that rates of 0 and 1 give finite values",
              "any number, or empty without studied or unrelated items"},
             {"corrected_recognition", "number", "share",
              "hit rate - unrelated false-alarm rate, uncorrected",
              "from -1 to 1, or empty without studied or "
              "unrelated items"}}),
        RecordAnalysis::MakeTable("memory_list_words.csv", 1,
                                  Keyed({{"word", "text", "", "one word of the answer's list", "any text"},
                                         {"shown", "0/1", "", "the word was shown", FLAG},
                                         {"shown_position", "integer", "count",
                                          "1 for the first word shown, 2 for the second; empty when never "
                                          "shown",
                                          "1 to shown_words, or empty"},
                                         {"picked", "0/1", "", "the participant picked the word", FLAG},
                                         {"false_memory", "0/1", "", "picked and never shown", FLAG}})),
        RecordAnalysis::MakeTable(
            "memory_list_picks.csv", 2,
            Keyed(
                {{"pick", "integer", "count", "1 for the answer's first tap on an option", FROM_ONE},
                 {"word", "text", "", "the option tapped", "a word of the answer's pool"},
                 {"picked", "0/1", "", "the tap picked the word (0: it unpicked it)", FLAG},
                 {"time", "number", "s", "from the options' first drawn frame to the press", "0 or more"}})),
        RecordAnalysis::MakeTable(
            "memory_list_items.csv", 3,
            Keyed(
                {{"item", "integer", "count", "1 for the answer's first test word, in test order", FROM_ONE},
                 {"word", "text", "", "the test word", "any text"},
                 {"kind", "text", "",
                  "Studied: shown in the list; Critical: the list's critical word; Related: a word of the "
                  "studied "
                  "list not shown; Unrelated: a word of a list not studied in the session; "
                  "UnrelatedCritical: "
                  "the "
                  "critical word of such a list",
                  "Studied, Critical, Related, Unrelated, UnrelatedCritical"},
                 {"seen", "0/1", "", "the answer: seen (old-new) or picked at \"Done\" (select)", FLAG},
                 {"confidence", "integer", "", "the confidence rating, 1 lowest",
                  "1 to 4, or empty when not asked"},
                 {"remember_know", "text", "", "the remember/know judgement",
                  "Remember, Know, or empty when not asked"},
                 {"time", "number", "s",
                  "from the word's first drawn frame to the seen/not-seen press (select: from the options' "
                  "first "
                  "drawn frame to the last tap on the word)",
                  "more than 0, or empty when not measured"},
                 {"confidence_time", "number", "s",
                  "from the word's first drawn frame to the confidence press",
                  "more than 0, or empty when not measured"},
                 {"remember_know_time", "number", "s",
                  "from the word's first drawn frame to the remember/know press",
                  "more than 0, or empty when not measured"}}))};
}

// A rate of the signal-detection measures; empty without items of its kind.
void AddRate(CsvWriter& ioCsv, double inRate)
{
    // A measure without a value arrives as NaN. The empty cell keeps it apart from a true 0, such
    // as 0 of 6 unrelated words answered seen.
    std::isnan(inRate) ? ioCsv.Empty() : ioCsv.Float(static_cast<float>(inRate));
}

// Writes the last eight cells of an answer's row, whichever path it takes, and leaves ending the
// row to AddRows.
void AddRecognition(CsvWriter& ioAnswers, const MemoryListPacket& inRecord)
{
    const std::optional<SignalDetection> measures = SignalDetection::Of(inRecord);
    if (!measures)
    {
        // The eight cells are five rates, the endorsement flag, d' and the corrected recognition.
        // A measure added or removed below needs the same change in this count, or rows without
        // measures would differ in length from the rest.
        for (int column = 0; column < 8; ++column)
        {
            ioAnswers.Empty();
        }
        return;
    }
    AddRate(ioAnswers, measures->Hits.Value());
    AddRate(ioAnswers, measures->RelatedFalseAlarms.Value());
    AddRate(ioAnswers, measures->UnrelatedFalseAlarms.Value());
    AddRate(ioAnswers, measures->CriticalLureFalseAlarms.Value());
    AddRate(ioAnswers, measures->UnrelatedCriticalFalseAlarms.Value());
    const SignalDetection::Rate& critical = measures->CriticalLureFalseAlarms;
    // The flag comes from the counts: 1 of 1 seen gives 1, 0 of 1 gives 0. Without a critical-lure
    // item the cell stays empty, since 0 would claim that the item was offered and rejected.
    critical.Items == 0 ? ioAnswers.Empty() : ioAnswers.Bool(critical.Seen > 0);
    // These two compare hits with unrelated false alarms, so they can lack a value even when some
    // of the rates above have one; AddRate leaves such cells empty. By the codebook's correction,
    // 8 of 8 hits enter d' as 8.5 / 9, about 0.944, because the z of a rate of exactly 1 is
    // infinite.
    AddRate(ioAnswers, measures->DPrime());
    AddRate(ioAnswers, measures->CorrectedRecognition());
}

// Writes one row for each test item of the answer. A record that holds no item list adds no rows,
// while its answer row is still written by AddRows.
void AddItems(CsvWriter& ioItems, const MemoryListPacket& inRecord, int inNumber)
{
    if (!inRecord.Items)
    {
        return;
    }
    for (size_t i = 0; i < inRecord.Items->size(); ++i)
    {
        const MemoryListItem& item = (*inRecord.Items)[i];
        // The item number is the place in the record's list plus 1. For records filled by
        // JoinItems that list is already in the order of the Item column, but the numbers here run
        // without gaps: stored positions 1, 2 and 4 are exported as 1, 2 and 3.
        ioItems.Text(inRecord.GUID)
            .Int(inNumber)
            .Int(static_cast<int64_t>(i) + 1)
            .Text(item.Word)
            .Text(item.Kind);
        ioItems.Bool(item.Seen);
        // Confidence and the three times are optional because a test need not ask or measure them;
        // going through Optional keeps a missing value from being written as a number.
        ExportCells::Optional(ioItems, item.Confidence);
        ioItems.Text(item.RememberKnow.value_or(""));
        ExportCells::Optional(ioItems, item.Time);
        ExportCells::Optional(ioItems, item.ConfidenceTime);
        ExportCells::Optional(ioItems, item.RememberKnowTime);
        ioItems.EndRow();
    }
}

// Writes one answer to all four tables. inNumber is the answer's number and goes into every row
// beside the GUID; the pair is what joins words, picks and items to their answer, so the same
// number must reach each table.
void AddRows(const MemoryListPacket& inRecord, int inNumber, const std::vector<CsvWriter*>& inTables)
{
    const MemoryListScore score(inRecord);
    CsvWriter& answers = *inTables[ANSWERS];
    CsvWriter& words = *inTables[WORDS];
    CsvWriter& picks = *inTables[PICKS];
    answers.Text(inRecord.GUID)
        .Text(ExportCells::ParticipantID(inRecord.ParticipantID))
        .Text(inRecord.Language)
        .Int(inNumber);
    answers.Float(inRecord.Accuracy).Float(inRecord.ResponseTime).Float(inRecord.WordDisplayRate);
    answers.Bool(inRecord.Cheats).Int(static_cast<int64_t>(inRecord.WordPool.size()));
    answers.Int(static_cast<int64_t>(inRecord.WordsShown.size()));
    answers.Int(static_cast<int64_t>(inRecord.SelectedWords.size()));
    answers.Int(static_cast<int64_t>(inRecord.FalseMemoryWords.size()));
    // Has to fill the columns that lie between false_words and game_language in Tables:
    // recorded_at, session_id, app_version and seed.
    ExportCells::AddRecordColumns(answers, inRecord);
    answers.Text(inRecord.GameLanguage).Text(inRecord.PoolId).Float(inRecord.FirstWordDelay);
    answers.Float(inRecord.PercentageOfCorrectWords);
    ExportCells::Optional(answers, inRecord.ShuffleWords);
    ExportCells::Optional(answers, inRecord.WordCount);
    answers.Float(inRecord.ScoreDelay).Float(inRecord.FrameSeconds);
    answers.Text(inRecord.CriticalWord);
    // Without a critical word there was nothing to pick, so the cell is empty; a 0 means that
    // there was one and it was left unpicked.
    inRecord.CriticalWord.empty() ? answers.Empty() : answers.Bool(inRecord.CriticalWordPicked);
    answers.Text(inRecord.StudyId);
    // A version says something only beside its study's identifier, so it is left empty when the
    // identifier is.
    inRecord.StudyId.empty() ? answers.Empty() : answers.Int(inRecord.StudyVersion);
    answers.Text(inRecord.TestMode);
    ExportCells::Optional(answers, inRecord.ListIndex);
    ExportCells::Optional(answers, inRecord.ListCount);
    // Must be the last write before the row ends, because its eight columns close the table.
    AddRecognition(answers, inRecord);
    answers.EndRow();
    AddItems(*inTables[ITEMS], inRecord, inNumber);
    // Each tap gets its own row, also one that takes a pick back: tapping a word twice gives pick
    // 1 with picked 1 and pick 2 with picked 0. The rows are thus a history of taps, and the final
    // choice is in the words table. Records without a pick list add none.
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
    // The rows come from the score's list of words and not directly from the record, so shown,
    // picked and false memory are judged in one place.
    for (const MemoryListScore::Word& word : score.Words())
    {
        words.Text(inRecord.GUID).Int(inNumber).Text(word.Text).Bool(word.ShownPosition.has_value());
        // This cell and the shown flag before it come from the same optional, so a position is
        // present exactly when shown is 1.
        word.ShownPosition ? words.Int(*word.ShownPosition) : words.Empty();
        words.Bool(word.Picked).Bool(word.FalseMemory);
        words.EndRow();
    }
}

// Strings the listed fields together into one text, so records equal in all of them get the same
// key. Fields left out, such as SessionId, RecordedAt, Picks and Items, make no difference to it:
// two records that differ only there share a key. Adding, removing or reordering a field changes
// the keys, so keys made before and after such a change can't be compared.
std::string Key(const MemoryListPacket& inRecord)
{
    RecordKey key;
    key.Add(inRecord.GUID).Add(inRecord.ParticipantID).Add(inRecord.Language);
    key.Add(inRecord.WordPool)
        .Add(inRecord.WordsShown)
        .Add(inRecord.SelectedWords)
        .Add(inRecord.FalseMemoryWords);
    key.Add(inRecord.Accuracy).Add(inRecord.ResponseTime).Add(inRecord.AverageAccuracy);
    key.Add(inRecord.AverageResponseTime).Add(inRecord.WordDisplayRate).Add(inRecord.Cheats ? 1 : 0);
    return key.Text();
}
// The test items of the database's item table, joined to their answers on GUID, SessionId and RecordedAt, in
// the order of their Item column.
void JoinItems(std::vector<MemoryListPacket>& ioRecords, const SqlRowSet& inItems)
{
    // Both sides of the join build their key with this one function, so an item finds its answer
    // only when all three texts are equal.
    const auto key = [](const std::string& inGUID, const std::string& inSession, const std::string& inAt)
    { return RecordKey().Add(inGUID).Add(inSession).Add(inAt).Text(); };
    // The outer map groups the items by answer, the inner one sorts them by position: rows
    // arriving as 3, 1, 2 are read back as 1, 2, 3. The database rows therefore need no particular
    // order.
    std::map<std::string, std::map<int, MemoryListItem>> items;
    for (const std::vector<SqlCell>& row : inItems.Rows)
    {
        std::string guid, session, recordedAt;
        int position = 0;
        MemoryListItem item;
        // The loop stops at the shorter of the names and the cells, so a row with too few cells
        // leaves the remaining fields at their defaults.
        for (size_t column = 0; column < inItems.ColumnNames.size() && column < row.size(); ++column)
        {
            const std::string& name = inItems.ColumnNames[column];
            const SqlCell& cell = row[column];
            // The three join columns are no part of an item, so they go to local texts; the
            // conditional picks which one is assigned. Columns are told apart by name, which
            // leaves their order in the table free.
            if (name == "GUID" || name == "SessionId" || name == "RecordedAt")
            {
                (name == "GUID"        ? guid
                 : name == "SessionId" ? session
                                       : recordedAt) = DatabaseFields::TextOf(cell);
            }
            else if (name == "Item")
            {
                // Position only orders the items and isn't kept in them. A table without this
                // column would give every row position 0, and only the last item of each answer
                // would remain.
                position = static_cast<int>(DatabaseFields::IntOf(cell));
            }
            else
            {
                // Any other column is offered to the item under its own name, so a new item field
                // needs no case here.
                DatabaseFields::Fill(item, name, cell);
            }
        }
        // The upload writes an unasked judgement as empty text.
        if (item.RememberKnow && item.RememberKnow->empty())
        {
            item.RememberKnow.reset();
        }
        // A second row with the same answer and position replaces the first. The item can be moved
        // because each pass of the loop starts a new one.
        items[key(guid, session, recordedAt)][position] = std::move(item);
    }
    for (MemoryListPacket& record : ioRecords)
    {
        // Records without a time are passed over even if the key is found: several answers of one
        // session would then share the key, and each would receive the items of all of them mixed
        // together.
        if (const auto found = items.find(key(record.GUID, record.SessionId, record.RecordedAt));
            found != items.end() && !record.RecordedAt.empty())
        {
            // The list is created only when items were found, so other records keep what they had
            // and AddItems can tell a missing list from a present one. Any list the record already
            // held is replaced, not extended.
            record.Items.emplace();
            for (auto& [position, item] : found->second)
            {
                // The item is copied, not moved, so that another record with the same key still
                // finds it whole.
                record.Items->push_back(item);
            }
        }
    }
}
} // namespace

// Fills the hooks and passes them on with the type registered under the word-memory table's name.
// The functions named here are all local to this unit or belong to the task's own classes, so a
// change to the task's export starts from this list.
RecordAnalysis MemoryListAnalysis::Make()
{
    RecordAnalysis::Hooks<MemoryListPacket> hooks;
    hooks.TaskName = "memory list";
    hooks.Members = {"WordPool", "WordsShown"};
    hooks.Tables = Tables();
    hooks.AddRows = &AddRows;
    // A constructor has no address to take, so a lambda stands in where the other hooks can point
    // to a function.
    hooks.Row = [](const MemoryListPacket& inRecord, size_t inPosition)
    { return ResearchRow(inRecord, inPosition); };
    hooks.Findings = &MemoryListChecks::Findings;
    hooks.Key = &Key;
    hooks.Measure = [](const MemoryListPacket& inRecord)
    {
        RecordAnalysis::Measures measures;
        measures.Accuracy = inRecord.Accuracy;
        measures.Seconds = inRecord.ResponseTime;
        // Unlike the two measures above, this one isn't stored in the record; it is worked out
        // from the record's word lists through the same score class that AddRows uses.
        measures.FalseMemoryRate = MemoryListScore(inRecord).FalseMemoryRate();
        return measures;
    };
    hooks.PlotTitles = RecordAnalysis::Plots{"Memory list: accuracy and false-memory rate", "Share, 0–1",
                                             "Memory list: response time", "Response time",
                                             "Answer (within the installation)"};
    // Each call builds a new figures object from the given sources and passes its ownership to the
    // caller.
    hooks.Figures = [](const TaskFigures::Sources& inSources) -> std::unique_ptr<TaskFigures>
    { return std::make_unique<MemoryListFigures>(inSources); };
    // These two belong together: JoinItems expects the rows of this table, with its GUID,
    // SessionId, RecordedAt and Item columns.
    hooks.LinkedTable = ResearchRow::ITEM_TABLE;
    hooks.FromLinkedRows = &JoinItems;
    // The hooks are moved away here, so each of them has to be set before this call.
    return RecordAnalysis::Of(RecordAnalysis::RegisteredType(DataSender::TABLE_NAME_WORDMEMORY),
                              std::move(hooks));
}
