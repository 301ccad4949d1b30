/*
 * Finds where one memory list answer contradicts itself and returns each contradiction as a
 * finding that pairs a field's name with a sentence. Findings compares the word lists with each
 * other, then passes its list of problems through the helpers for the picks, the critical word,
 * the session and the test items, and ends with the times and the accuracy. The helpers only
 * append to that list and share no other state, so their order decides nothing but the order of
 * the findings. Parts a record does not carry, such as its picks or items, are skipped rather than
 * reported.
 */
#include "MemoryListChecks.h"

#include "MemoryListScore.h"
#include "RecordChecker.h"
#include "WordSet.h"

#include <algorithm>

namespace
{
// Replaying the picks and unpicks in order must leave exactly the picked words; a record made before picks
// were kept has none to replay.
void CheckPicks(const MemoryListPacket& inRecord, std::vector<RecordFinding>& outProblems)
{
    // Only an absent list is skipped. A list that is present but empty is still replayed, and then
    // each selected word is reported as not left picked.
    if (!inRecord.Picks)
    {
        return;
    }
    // The words picked at this point of the replay. A word is in it at most once, because a second
    // pick of it is reported and not added.
    std::vector<std::string> picked;
    float previous = 0.0f;
    for (size_t i = 0; i < inRecord.Picks->size(); ++i)
    {
        const MemoryListPick& pick = (*inRecord.Picks)[i];
        const auto found = std::find(picked.begin(), picked.end(), pick.Word);
        // True in both contradictory cases: a pick of a word that is already picked, and an unpick
        // of a word that is not. Such an entry leaves the replayed state as it was, so the replay
        // can go on from it.
        if (pick.Picked == (found != picked.end()))
        {
            outProblems.push_back({"Picks", "pick " + std::to_string(i + 1) + ": " +
                                                RecordChecker::Quoted(pick.Word) +
                                                (pick.Picked ? " is picked again without being unpicked"
                                                             : " is unpicked without being picked")});
        }
        else if (pick.Picked)
        {
            picked.push_back(pick.Word);
        }
        else
        {
            // The iterator from the search above is still valid here, since nothing has changed
            // the list in between, and it cannot be the end, since the first branch took that
            // case.
            picked.erase(found);
        }
        // Written as a negated comparison so that a time that is not a number is reported too.
        // Equal times pass, and as the first pick is compared with 0, a negative first time is
        // reported.
        if (!(pick.Time >= previous))
        {
            outProblems.push_back({"Picks", "pick " + std::to_string(i + 1) + ": the time " +
                                                RecordChecker::Number(pick.Time) +
                                                " s is earlier than the previous pick's " +
                                                RecordChecker::Number(previous) + " s"});
        }
        // Keeps the latest time so far, so one early pick does not lower the bar for the next.
        // With times 2, 1 and 1.5 both the second and the third are reported. A time that is not a
        // number leaves the bar unchanged, because the comparison inside max is then false.
        previous = std::max(previous, pick.Time);
    }
    // The two loops below each test one direction, and together they demand that the replayed and
    // the selected words are equal as sets. The order of the words does not matter.
    const WordSet selected(inRecord.SelectedWords);
    const WordSet replayed(picked);
    for (const std::string& word : picked)
    {
        if (!selected.Contains(word))
        {
            outProblems.push_back({"Picks", "the picks leave " + RecordChecker::Quoted(word) +
                                                " picked, but it is not among the picked words"});
        }
    }
    for (const std::string& word : inRecord.SelectedWords)
    {
        if (!replayed.Contains(word))
        {
            outProblems.push_back({"Picks", "the picked word " + RecordChecker::Quoted(word) +
                                                " is not left picked by the picks"});
        }
    }
}

// The critical word is never shown and always offered, and its pick is the one SelectedWords tells.
void CheckCriticalWord(const MemoryListPacket& inRecord, std::vector<RecordFinding>& outProblems)
{
    const std::string& critical = inRecord.CriticalWord;
    // An empty critical word means that the answer names none, so there is nothing to hold the
    // word lists against.
    if (critical.empty())
    {
        return;
    }
    const std::string quoted = RecordChecker::Quoted(critical);
    if (!WordSet(inRecord.WordPool).Contains(critical))
    {
        outProblems.push_back({"CriticalWord", "the critical word " + quoted + " is not among the options"});
    }
    if (WordSet(inRecord.WordsShown).Contains(critical))
    {
        outProblems.push_back({"CriticalWord", "the critical word " + quoted + " was shown"});
    }
    // The flag repeats what the selected words already tell, so a difference in either direction
    // is a finding. The message below says which of the two claims the pick.
    if (inRecord.CriticalWordPicked != WordSet(inRecord.SelectedWords).Contains(critical))
    {
        outProblems.push_back(
            {"CriticalWordPicked",
             inRecord.CriticalWordPicked
                 ? "the critical word " + quoted +
                       " is said picked, but "
                       "it is not among the "
                       "picked words"
                 : "the critical word " + quoted + " is among the picked words, but is said not picked"});
    }
}

// Checks the test mode and the list's place in its session. Both may be missing: an empty mode
// passes, and so do an index and a count that are absent together.
void CheckSession(const MemoryListPacket& inRecord, std::vector<RecordFinding>& outProblems)
{
    if (!inRecord.TestMode.empty() && inRecord.TestMode != "select" && inRecord.TestMode != "old-new")
    {
        outProblems.push_back({"TestMode", "the test mode " + RecordChecker::Quoted(inRecord.TestMode) +
                                               " is neither \"select\" nor \"old-new\""});
    }
    // The first test must come first: once it has failed, a present index implies a present count,
    // so both can be dereferenced. Index 3 of 12 passes, while 0 of 12, 13 of 12 and an index
    // without a count are reported.
    if (inRecord.ListIndex.has_value() != inRecord.ListCount.has_value() ||
        (inRecord.ListIndex && (*inRecord.ListIndex < 1 || *inRecord.ListIndex > *inRecord.ListCount)))
    {
        // Either value may be the absent one when this message is built, so each is turned into
        // text with a word for the missing case.
        const auto text = [](const std::optional<int>& inValue)
        { return inValue ? std::to_string(*inValue) : std::string("missing"); };
        outProblems.push_back({"ListIndex", "the list index " + text(inRecord.ListIndex) +
                                                " is not a place among the session's " +
                                                text(inRecord.ListCount) + " lists"});
    }
}

// Passes an item's time on to the common measure check when there is one. An absent time is no
// finding, since not each item need have all three times.
void CheckItemTime(const std::string& inWhat, const std::optional<float>& inTime,
                   std::vector<RecordFinding>& outProblems)
{
    if (inTime)
    {
        RecordChecker::CheckMeasure(inWhat, *inTime, false, outProblems);
    }
}

// The test items are the test's words once each, and agree with the words shown, the answers, the critical
// word and the false words.
void CheckItems(const MemoryListPacket& inRecord, std::vector<RecordFinding>& outProblems)
{
    if (!inRecord.Items)
    {
        return;
    }
    // Item numbers in the messages count from 1, while the loop's index counts from 0.
    const auto problem = [&](size_t inItem, const std::string& inText) {
        outProblems.push_back({"Items", "item " + std::to_string(inItem + 1) + ": " + inText});
    };
    const WordSet shown(inRecord.WordsShown);
    // Filled in the loop and compared after it: all tested words, those answered seen, and those
    // of the seen whose kind is not Studied.
    std::vector<std::string> words, seen, seenUnstudied;
    size_t critical = 0;
    for (size_t i = 0; i < inRecord.Items->size(); ++i)
    {
        const MemoryListItem& item = (*inRecord.Items)[i];
        const std::string word = RecordChecker::Quoted(item.Word);
        // Looks only at the items before this one, because the word is added afterwards. Added
        // first, each item would find itself and be reported as a repeat.
        if (std::find(words.begin(), words.end(), item.Word) != words.end())
        {
            problem(i, word + " is tested twice");
        }
        words.push_back(item.Word);
        if (item.Kind != "Studied" && item.Kind != "Critical" && item.Kind != "Related" &&
            item.Kind != "Unrelated" && item.Kind != "UnrelatedCritical")
        {
            problem(i, "the kind " + RecordChecker::Quoted(item.Kind) + " of " + word +
                           " is none of Studied, "
                           "Critical, Related, Unrelated, "
                           "UnrelatedCritical");
        }
        // Being of kind Studied and having been shown must go together, so a mismatch either way
        // is a finding. An item of an unknown kind whose word was shown is therefore reported here
        // as well as above.
        if ((item.Kind == "Studied") != shown.Contains(item.Word))
        {
            problem(i, word + (item.Kind == "Studied"
                                   ? " is studied but was not shown"
                                   : " was shown but is of kind " + RecordChecker::Quoted(item.Kind)));
        }
        if (item.Kind == "Critical")
        {
            // Counted by the item's kind, whether or not its word is the right one. The total is
            // judged after the loop.
            ++critical;
            if (item.Word != inRecord.CriticalWord)
            {
                problem(i, word + " is the critical item, but the critical word is " +
                               RecordChecker::Quoted(inRecord.CriticalWord));
            }
        }
        if (item.Confidence && (*item.Confidence < 1 || *item.Confidence > 4))
        {
            problem(i,
                    "the confidence " + std::to_string(*item.Confidence) + " of " + word + " is not 1 to 4");
        }
        if (item.RememberKnow && *item.RememberKnow != "Remember" && *item.RememberKnow != "Know")
        {
            problem(i, "the remember/know answer " + RecordChecker::Quoted(*item.RememberKnow) + " of " +
                           word + " is neither \"Remember\" nor \"Know\"");
        }
        // Forms the name of the measure in a finding. For the third item the three names are "time
        // of item 3", "confidence time of item 3" and "remember/know time of item 3".
        const std::string at = "time of item " + std::to_string(i + 1);
        CheckItemTime(at, item.Time, outProblems);
        CheckItemTime("confidence " + at, item.ConfidenceTime, outProblems);
        CheckItemTime("remember/know " + at, item.RememberKnowTime, outProblems);
        if (item.Seen)
        {
            seen.push_back(item.Word);
            if (item.Kind != "Studied")
            {
                seenUnstudied.push_back(item.Word);
            }
        }
    }
    // An answer that names a critical word must have exactly one item of that kind. Without a
    // named word the count is not judged here, but any critical item has then been reported in the
    // loop, unless its own word is empty too.
    if (!inRecord.CriticalWord.empty() && critical != 1)
    {
        outProblems.push_back({"Items", "the critical word " + RecordChecker::Quoted(inRecord.CriticalWord) +
                                            " is " +
                                            (critical == 0 ? "no item" : "the word of several items")});
    }
    // The loop above tells when a studied item was not shown. This is the other direction: a shown
    // word that has no item at all.
    const WordSet tested(words);
    for (const std::string& word : inRecord.WordsShown)
    {
        if (!tested.Contains(word))
        {
            outProblems.push_back({"Items", "the shown word " + RecordChecker::Quoted(word) + " is no item"});
        }
    }
    // The answers are those of SelectedWords and FalseMemoryWords, as sets.
    const auto compare = [&](const std::vector<std::string>& inItems, const std::vector<std::string>& inField,
                             const char* inFieldName, const char* inWhat)
    {
        // Sets serve the lookups, while the loops run over the lists themselves, so a word that
        // stands twice in a list and is missing from the other is reported twice.
        const WordSet fromItems(inItems), fromField(inField);
        for (const std::string& word : inItems)
        {
            if (!fromField.Contains(word))
            {
                outProblems.push_back({"Items", "the item " + RecordChecker::Quoted(word) + " is " + inWhat +
                                                    ", but not in " + inFieldName});
            }
        }
        for (const std::string& word : inField)
        {
            if (!fromItems.Contains(word))
            {
                outProblems.push_back({"Items", "the word " + RecordChecker::Quoted(word) + " of " +
                                                    inFieldName + " is no item " + inWhat});
            }
        }
    };
    // The first comparison takes all items answered seen, the second only those not studied. A
    // studied word answered seen thus belongs in SelectedWords and must not be in
    // FalseMemoryWords.
    compare(seen, inRecord.SelectedWords, "SelectedWords", "answered seen");
    compare(seenUnstudied, inRecord.FalseMemoryWords, "FalseMemoryWords", "answered seen and not studied");
}
} // namespace

// Runs all checks and never stops at the first problem, so one wrong word can bring several
// findings, each under the field it concerns. An empty result means that no check found a
// contradiction.
std::vector<RecordFinding> MemoryListChecks::Findings(const MemoryListPacket& inRecord)
{
    std::vector<RecordFinding> problems;
    const WordSet pool(inRecord.WordPool);
    const WordSet shown(inRecord.WordsShown);
    const WordSet picked(inRecord.SelectedWords);
    const WordSet falseWords(inRecord.FalseMemoryWords);
    for (const std::string& word : inRecord.WordsShown)
    {
        if (!pool.Contains(word))
        {
            problems.push_back(
                {"WordsShown", "the shown word " + RecordChecker::Quoted(word) + " is not in the word pool"});
        }
    }
    // This loop and the next together require the false words to be exactly the picked words that
    // were not shown. Here each false word must be unshown and picked; the next loop finds unshown
    // picks that are missing from the false words.
    for (const std::string& word : inRecord.FalseMemoryWords)
    {
        if (shown.Contains(word))
        {
            problems.push_back(
                {"FalseMemoryWords", "the false word " + RecordChecker::Quoted(word) + " was shown"});
        }
        if (!picked.Contains(word))
        {
            problems.push_back(
                {"FalseMemoryWords", "the false word " + RecordChecker::Quoted(word) + " was not picked"});
        }
    }
    for (const std::string& word : inRecord.SelectedWords)
    {
        if (!shown.Contains(word) && !falseWords.Contains(word))
        {
            problems.push_back({"SelectedWords", "the picked word " + RecordChecker::Quoted(word) +
                                                     " was never shown but is not among the false words"});
        }
    }
    CheckPicks(inRecord, problems);
    CheckCriticalWord(inRecord, problems);
    CheckSession(inRecord, problems);
    CheckItems(inRecord, problems);
    RecordChecker::CheckMeasure("ResponseTime", inRecord.ResponseTime, false, problems);
    RecordChecker::CheckMeasure("AverageResponseTime", inRecord.AverageResponseTime, true, problems);
    RecordChecker::CheckMeasure("WordDisplayRate", inRecord.WordDisplayRate, false, problems);
    // Works out the accuracy again from the words alone. With 10 shown words, 7 hits and 2 false
    // words it is (7 - 2) / 10 = 0.5.
    const MemoryListScore score(inRecord);
    // Either way of computing the score is accepted, since the two can differ in the last bit. The
    // message gives only the value of the single division.
    if (!RecordChecker::Same(inRecord.Accuracy, score.Accuracy()) &&
        !RecordChecker::Same(inRecord.Accuracy, score.SummedAccuracy()))
    {
        problems.push_back(
            {"Accuracy", "the accuracy " + RecordChecker::Number(inRecord.Accuracy) +
                             " does not follow from the words (" + std::to_string(score.Hits()) + " hits, " +
                             std::to_string(score.FalseWords()) + " false words, " +
                             std::to_string(inRecord.WordsShown.size()) + " shown words give " +
                             RecordChecker::Number(score.Accuracy()) + ")"});
    }
    return problems;
}
