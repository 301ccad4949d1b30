#include "Codebook.h"

#include "CsvWriter.h"

namespace
{
constexpr const char* ANSWERS = "memory_list_answers.csv";
constexpr const char* WORDS = "memory_list_words.csv";
constexpr const char* BOARDS = "matching_boards.csv";
constexpr const char* TURNS = "matching_turns.csv";

constexpr const char* GUID = "the installation identifier, made on the phone's first start";
constexpr const char* HEX = "32 hexadecimal digits";
constexpr const char* FLAG = "1 yes, 0 no";
constexpr const char* FROM_ONE = "1 or more";
constexpr const char* LANGUAGES = "English, Chinese, Malay, Tamil";
} // namespace

const std::vector<Codebook::Column>& Codebook::Columns()
{
    static const std::vector<Column> columns = {
        {ANSWERS, "guid", "text", "", GUID, HEX},
        {ANSWERS, "participant_id", "text", "", "the participant ID typed in on the phone",
         "any text; empty when none"},
        {ANSWERS, "language", "text", "", "the display language when the answer was given", LANGUAGES},
        {ANSWERS, "answer", "integer", "count",
         "number of the answer within its installation, in record order", FROM_ONE},
        {ANSWERS, "accuracy", "number", "share",
         "the game's accuracy: (hits - false words) / shown words, clamped", "0 to 1"},
        {ANSWERS, "response_time", "number", "s",
         "time from the appearance of the options to the confirmation", "0 or more"},
        {ANSWERS, "word_display_rate", "number", "s",
         "seconds each word was shown (the display setting in force)", "more than 0"},
        {ANSWERS, "cheats", "0/1", "", "cheat mode was on; such answers are left out of the report's figures",
         FLAG},
        {ANSWERS, "pool_words", "integer", "count", "words of the list, shown and never shown", "0 or more"},
        {ANSWERS, "shown_words", "integer", "count", "words shown one by one", "0 to pool_words"},
        {ANSWERS, "picked_words", "integer", "count", "words the participant picked", "0 to pool_words"},
        {ANSWERS, "false_words", "integer", "count", "picked words that were never shown (false memories)",
         "0 to picked_words"},
        {WORDS, "guid", "text", "", GUID, HEX},
        {WORDS, "answer", "integer", "count",
         "the answer's number; joins memory_list_answers on guid and answer", FROM_ONE},
        {WORDS, "word", "text", "", "one word of the answer's list", "any text"},
        {WORDS, "shown", "0/1", "", "the word was shown", FLAG},
        {WORDS, "shown_position", "integer", "count",
         "1 for the first word shown, 2 for the second; empty when never "
         "shown",
         "1 to shown_words, or empty"},
        {WORDS, "picked", "0/1", "", "the participant picked the word", FLAG},
        {WORDS, "false_memory", "0/1", "", "picked and never shown", FLAG},
        {BOARDS, "guid", "text", "", GUID, HEX},
        {BOARDS, "participant_id", "text", "", "the participant ID typed in on the phone",
         "any text; empty when none"},
        {BOARDS, "language", "text", "", "the display language when the board was won", LANGUAGES},
        {BOARDS, "board", "integer", "count", "number of the board within its installation, in record order",
         FROM_ONE},
        {BOARDS, "grid_size", "text", "", "columns x rows of the board, as recorded", "for example 4x3"},
        {BOARDS, "time_spent", "number", "s",
         "time of play, from the cards turning face down to the last pair", "0 or more"},
        {BOARDS, "accuracy", "number", "share", "share of the recorded turns that matched", "0 to 1"},
        {BOARDS, "turns", "integer", "count", "turns of the round, a press of the empty card included",
         "0 or more"},
        {BOARDS, "cards_per_group", "integer", "count", "equal cards that form one group", "2"},
        {BOARDS, "theme", "text", "", "the card set", "any text"},
        {TURNS, "guid", "text", "", GUID, HEX},
        {TURNS, "board", "integer", "count", "the board's number; joins matching_boards on guid and board",
         FROM_ONE},
        {TURNS, "turn", "integer", "count", "1 for the board's first recorded turn", FROM_ONE},
        {TURNS, "card1_row", "integer", "count", "row of the first card, counted from 1",
         "1 or more, or empty"},
        {TURNS, "card1_column", "integer", "count", "column of the first card, counted from 1",
         "1 or more, or empty"},
        {TURNS, "card2_row", "integer", "count", "row of the second card, counted from 1",
         "1 or more, or empty"},
        {TURNS, "card2_column", "integer", "count", "column of the second card, counted from 1",
         "1 or more, or empty"},
        {TURNS, "match", "0/1", "", "the two cards were equal", FLAG},
        {TURNS, "timing", "number", "s", "time of play when the turn was judged", "0 or more"},
        {TURNS, "time_since_previous", "number", "s",
         "time since the previous turn; for the first turn, since the cards turned face down", "0 or more"},
    };
    return columns;
}

std::string Codebook::Csv()
{
    CsvWriter csv({"table", "column", "type", "unit", "meaning", "allowed_values"});
    for (const Column& column : Columns())
    {
        csv.Text(column.Table).Text(column.Name).Text(column.Type).Text(column.Unit).Text(column.Meaning);
        csv.Text(column.AllowedValues).EndRow();
    }
    return csv.Result();
}
