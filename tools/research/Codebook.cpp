#include "Codebook.h"

#include "CsvWriter.h"

namespace
{
constexpr const char* ANSWERS = "memory_list_answers.csv";
constexpr const char* WORDS = "memory_list_words.csv";
constexpr const char* BOARDS = "matching_boards.csv";
constexpr const char* TURNS = "matching_turns.csv";
constexpr const char* PICKS = "memory_list_picks.csv";
constexpr const char* LAYOUT = "matching_layout.csv";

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
        {ANSWERS, "recorded_at", "text", "", "UTC date and time of the press of \"Done\", ISO 8601 with milliseconds",
         "a date and time, or empty"},
        {ANSWERS, "session_id", "text", "", "the same for every record of one start of the game",
         "32 hexadecimal digits, or empty"},
        {ANSWERS, "app_version", "text", "", "the game's version", "any text, or empty"},
        {ANSWERS, "seed", "integer", "", "the seed of the round's random draws, which replays the round",
         "0 or more, or empty"},
        {ANSWERS, "game_language", "text", "", "language of the words", "English, Chinese, Malay, Tamil, or empty"},
        {ANSWERS, "pool_id", "text", "", "the word pool", "any text, or empty"},
        {ANSWERS, "first_word_delay", "number", "s", "from the start of the list to its first word",
         "0 or more, or empty"},
        {ANSWERS, "percentage_of_correct_words", "number", "share", "share of the pool chosen to be shown",
         "0 to 1, or empty"},
        {ANSWERS, "shuffle_words", "0/1", "", "the pool's words were shuffled", "1 yes, 0 no, or empty"},
        {ANSWERS, "word_count", "integer", "count", "the words-per-list setting; 0 for the whole pool",
         "0 or more, or empty"},
        {ANSWERS, "score_delay", "number", "s", "from \"Done\" to the score", "0 or more, or empty"},
        {ANSWERS, "frame_seconds", "number", "s", "median real length of the round's frames",
         "more than 0, or empty"},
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
        {BOARDS, "recorded_at", "text", "", "UTC date and time of the press that found the last pair, ISO 8601 with milliseconds",
         "a date and time, or empty"},
        {BOARDS, "session_id", "text", "", "the same for every record of one start of the game",
         "32 hexadecimal digits, or empty"},
        {BOARDS, "app_version", "text", "", "the game's version", "any text, or empty"},
        {BOARDS, "seed", "integer", "", "the seed of the round's random draws, which replays the round",
         "0 or more, or empty"},
        {BOARDS, "memorize_skipped", "0/1", "", "the participant skipped the rest of the memorising time",
         "1 yes, 0 no, or empty"},
        {BOARDS, "memorize_seconds", "number", "s",
         "the board lay face up to memorise, from its first drawn frame to the skip's press or the countdown's end",
         "0 or more, or empty"},
        {BOARDS, "frame_seconds", "number", "s", "median real length of the round's frames",
         "more than 0, or empty"},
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
        {TURNS, "first_card_row", "integer", "count", "row of the card pressed first, counted from 1",
         "1 or more, or empty"},
        {TURNS, "first_card_column", "integer", "count", "column of the card pressed first, counted from 1",
         "1 or more, or empty"},
        {TURNS, "first_press_time", "number", "s", "from the first drawn frame of play to the turn's first press",
         "0 or more, or empty"},
        {TURNS, "second_press_time", "number", "s", "from the first drawn frame of play to the turn's second press",
         "0 or more, or empty"},
        {PICKS, "guid", "text", "", GUID, HEX},
        {PICKS, "answer", "integer", "count", "the answer's number; joins memory_list_answers on guid and answer",
         FROM_ONE},
        {PICKS, "pick", "integer", "count", "1 for the answer's first tap on an option", FROM_ONE},
        {PICKS, "word", "text", "", "the option tapped", "a word of the answer's pool"},
        {PICKS, "picked", "0/1", "", "the tap picked the word (0: it unpicked it)", FLAG},
        {PICKS, "time", "number", "s", "from the options' first drawn frame to the press", "0 or more"},
        {LAYOUT, "guid", "text", "", GUID, HEX},
        {LAYOUT, "board", "integer", "count", "the board's number; joins matching_boards on guid and board",
         FROM_ONE},
        {LAYOUT, "row", "integer", "count", "row of the cell, counted from 1", "1 or more, or empty"},
        {LAYOUT, "column", "integer", "count", "column of the cell, counted from 1", "1 or more, or empty"},
        {LAYOUT, "picture", "text", "", "the picture of the cell's card", "any text; empty for the empty card"},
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
