/*
 * Builds three finished MemoryListPacket records in memory, so that tests have a known old-new
 * session without a record file. Answers() gives Answer() each list's critical word, pool and item
 * table; Answer() sets the fixed fields, then walks the items once and derives the shown, picked
 * and false words, the critical pick and the accuracy from them. An edit to an item's kind or seen
 * flag therefore carries into those fields, but also moves the numbers that tests work out by
 * hand. Nothing is kept between calls, so a test may alter the packets it gets.
 */
#pragma once

#include "game/research/MemoryListPacket.h"

#include <algorithm>
#include <string>
#include <vector>

// A scripted old-new session of three lists, by hand: the test items of each answer and the fields that
// follow from them, as the game writes them. List 1 ("sleep") and list 2 ("window") have unrelated
// distractors from the "chair" and "sweet" lists, which the session does not study; list 3 ("cold") has none.
class OldNewSession
{
public:
    static constexpr const char* GUID = "5e5510115e5510115e5510115e551011";

    struct Item
    {
        const char* Word;
        // Compared as text: "Studied" puts the word among the shown ones, and a seen item of
        // another kind becomes a false word.
        const char* Kind;
        bool Seen;
    };

    static std::vector<MemoryListPacket> Answers()
    {
        // List 1 picks bed, rest, dream, sleep and awake, two of them false, so its accuracy is (3
        // - 2) / 4 = 0.25; list 2 gives (4 - 3) / 4 and list 3 (2 - 1) / 3. Tests address items by
        // position and take the critical word as the last of the pool, so the order matters.
        return {Answer(1, "sleep", {"bed", "rest", "awake", "tired", "dream", "snooze", "sleep"},
                       {{"bed", "Studied", true},
                        {"table", "Unrelated", false},
                        {"rest", "Studied", true},
                        {"dream", "Related", true},
                        {"sleep", "Critical", true},
                        {"sit", "Unrelated", false},
                        {"awake", "Studied", true},
                        {"chair", "UnrelatedCritical", false},
                        {"snooze", "Related", false},
                        {"legs", "Unrelated", false},
                        {"tired", "Studied", false},
                        {"seat", "Unrelated", false}}),
                Answer(2, "window", {"door", "glass", "pane", "shade", "ledge", "sill", "window"},
                       {{"door", "Studied", true},
                        {"sour", "Unrelated", true},
                        {"glass", "Studied", true},
                        {"window", "Critical", false},
                        {"candy", "Unrelated", true},
                        {"ledge", "Related", false},
                        {"pane", "Studied", true},
                        {"sweet", "UnrelatedCritical", true},
                        {"sugar", "Unrelated", false},
                        {"sill", "Related", false},
                        {"shade", "Studied", true},
                        {"bitter", "Unrelated", false}}),
                Answer(3, "cold", {"hot", "snow", "warm", "winter", "ice", "cold"},
                       {{"hot", "Studied", true},
                        {"winter", "Related", true},
                        {"snow", "Studied", true},
                        {"cold", "Critical", false},
                        {"warm", "Studied", false},
                        {"ice", "Related", false}})};
    }

    // inItems needs at least one studied item, since the accuracy divides by the number of shown
    // words.
    static MemoryListPacket Answer(int inListIndex, const std::string& inCritical,
                                   std::vector<std::string> inPool, const std::vector<Item>& inItems)
    {
        MemoryListPacket answer;
        answer.GUID = GUID;
        answer.ParticipantID = "P-11";
        answer.Language = "English";
        answer.GameLanguage = "English";
        answer.WordPool = std::move(inPool);
        answer.ResponseTime = 20.0f;
        answer.WordDisplayRate = 1.0f;
        answer.AverageAccuracy = 0.5f;
        answer.AverageResponseTime = 20.0f;
        // One digit follows the 0, so the list index must stay within 1 to 9 to give a valid day.
        answer.RecordedAt = "2026-03-0" + std::to_string(inListIndex) + "T10:00:00.000Z";
        answer.CriticalWord = inCritical;
        answer.StudyId = "drm-recognition";
        answer.StudyVersion = 2;
        answer.TestMode = "old-new";
        answer.ListIndex = inListIndex;
        answer.ListCount = 3;
        // The optional list must exist before the loop appends through it.
        answer.Items.emplace();
        float time = 1.0f;
        for (const Item& item : inItems)
        {
            const std::string kind = item.Kind;
            answer.Items->push_back({item.Word, kind, item.Seen, item.Seen ? 3 : 2,
                                     std::string(item.Seen ? "Remember" : "Know"), time, time + 0.5f,
                                     time + 1.0f});
            // A quarter is exact in binary, so item 5 starts at 1 + 4 * 0.25 = 2 without rounding.
            time += 0.25f;
            if (kind == "Studied")
            {
                answer.WordsShown.push_back(item.Word);
            }
            if (item.Seen)
            {
                answer.SelectedWords.push_back(item.Word);
                if (kind != "Studied")
                {
                    answer.FalseMemoryWords.push_back(item.Word);
                }
                answer.CriticalWordPicked = answer.CriticalWordPicked || kind == "Critical";
            }
        }
        // The game's accuracy: (hits - false words) / shown words, clamped.
        const int hits = static_cast<int>(answer.SelectedWords.size() - answer.FalseMemoryWords.size());
        // Signed, because more false words than hits make the difference negative before the
        // clamp.
        const int falseWords = static_cast<int>(answer.FalseMemoryWords.size());
        answer.Accuracy = std::clamp(
            static_cast<float>(hits - falseWords) / static_cast<float>(answer.WordsShown.size()), 0.0f, 1.0f);
        return answer;
    }
};
