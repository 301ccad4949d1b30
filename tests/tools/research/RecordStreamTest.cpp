// A record file read a batch at a time gives what reading it whole gives: the same records in the same order,
// and the same damage, told in the same words.
#include "tools/research/RecordStream.h"
#include "PilotFixture.h"
#include "engine/platform/FolderLock.h"
#include "tools/research/RecordAnalyses.h"

#include <string>
#include <vector>

namespace
{
using namespace std::string_literals;

// The pilot's answers, the second one with text that a cut could stumble on.
std::vector<MemoryListPacket> Answers()
{
    // The fixture must hold at least two answers: the tests also use the first, the line below
    // changes the second, and at() throws where one is missing.
    std::vector<MemoryListPacket> answers =
        RecordFile::Read(std::string(SOLVENNE_SOURCE_DIR) + "/tests/tools/research/fixtures/pilot/"
                                                            "phone-a/MemoryListPacketData.json")
            .Records.Of<MemoryListPacket>();
    // The writer has to escape the quote and the backslash. A splitter that counts brackets
    // without following strings and escapes would take the rest for structure and cut the record
    // in the wrong place.
    answers.at(1).ParticipantID = "P-\"{[\\";
    answers.at(1).WordPool.push_back("}]\\\"},{");
    return answers;
}

// Goes round inAnswers until inCount records are made, so inAnswers must not be empty. Each GUID
// becomes the record's index, so a lost, doubled or misplaced record shows although the contents
// repeat.
std::string Many(const std::vector<MemoryListPacket>& inAnswers, size_t inCount, bool inPretty)
{
    std::vector<MemoryListPacket> many;
    for (size_t i = 0; i < inCount; ++i)
    {
        many.push_back(inAnswers[i % inAnswers.size()]);
        many.back().GUID = std::to_string(i);
    }
    return JSONUtils::ToJSON(many, inPretty);
}

// Answers whose ID holds an escaped quote with its backslash at byte inAt of the file's text.
std::string EscapeAt(const std::vector<MemoryListPacket>& inAnswers, size_t inAt)
{
    std::vector<MemoryListPacket> answers = inAnswers;
    answers[0].ParticipantID = "\"";
    // The lone quote serves to measure: its backslash is the first one before a quote in the text,
    // as long as no earlier field holds an escaped quote.
    const size_t at = JSONUtils::ToJSON(answers, true).find("\\\"");
    // Each p moves the backslash one byte on: found at 60 and wanted at 1031, it takes 971. inAt
    // must not be below at, or the unsigned difference wraps. 1031 is 24 + 8 * 126 - 1, the last
    // byte of the group 1024 to 1031, so the escaped quote opens the next group.
    answers[0].ParticipantID = std::string(inAt - at, 'p') + "\"";
    return JSONUtils::ToJSON(answers, true);
}
} // namespace

class RecordStreamTest : public PilotFixture
{
protected:
    std::string Write(const std::string& inText)
    {
        // The name stays the same for every text, since a file without records has only its name
        // to tell their kind.
        const std::string path = OutputFolder("records") + "/MemoryListPacketData.json";
        TextFile::WriteAtomically(path, inText);
        return path;
    }

    // Each record's text and what the preparing step made of it, in the order visited.
    static bool Stream(RecordStream& ioStream, std::vector<std::string>& outRecords)
    {
        // The first callback prepares a value from a record, the second visits the record with
        // that value. Preparing the GUID lets the visit check that the value belongs to this very
        // record. The visit appends without a lock, so visits must not overlap.
        return ioStream.ForEach<MemoryListPacket>(
            [](const MemoryListPacket& inRecord) { return inRecord.GUID; },
            [&](const MemoryListPacket& inRecord, const std::string& inPrepared)
            {
                EXPECT_EQ(inPrepared, inRecord.GUID);
                // Written compactly whatever the file's layout, so that records from differently
                // spaced texts compare equal.
                outRecords.push_back(JSONUtils::RecordToJSON(inRecord, false));
            });
    }
};

TEST_F(RecordStreamTest, TheRecordsAreThoseOfAWholeReadingInAnyLayout)
{
    const std::vector<MemoryListPacket> answers = Answers();
    std::vector<MemoryListPacket> huge = {answers.at(0)};
    // One record longer than a block of the file.
    huge[0].WordPool.assign(3, std::string(RecordStreamSplitter::BLOCK / 2, 'w'));
    const std::string pretty = JSONUtils::ToJSON(answers, true);
    const struct
    {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"as the game writes it", pretty},
        {"on one line", JSONUtils::ToJSON(answers, false)},
        {"spaced otherwise", "\r\n\t{\t\"Items\"\r\n:\n[" + JSONUtils::RecordToJSON(answers[0], false) +
                                 "\n,\t" + JSONUtils::RecordToJSON(answers[1], true) + " ]\n}\n\n"},
        {"over many blocks", Many(answers, 3000, true)},
        {"over many blocks on one line", Many(answers, 3000, false)},
        {"a record longer than a block", JSONUtils::ToJSON(huge, true)},
        {"an escape at the end of a block", EscapeAt(answers, RecordStreamSplitter::BLOCK - 1)},
        // The cut reads eight bytes at a time from the first record's start, byte 24.
        {"an escape at the end of eight bytes", EscapeAt(answers, 24 + 8 * 126 - 1)},
        {"with a member after the list", pretty.substr(0, pretty.rfind('}')) + ", \"Note\": [1]}"},
    };
    for (const auto& [name, text] : cases)
    {
        const std::string path = Write(text);
        std::vector<std::string> expected;
        for (const MemoryListPacket& record : RecordFile::Read(path).Records.Of<MemoryListPacket>())
        {
            expected.push_back(JSONUtils::RecordToJSON(record, false));
        }
        // Without this, two empty lists would compare equal and the case would prove nothing.
        ASSERT_FALSE(expected.empty()) << name;

        RecordStream stream(path);
        std::vector<std::string> streamed;
        EXPECT_TRUE(Stream(stream, streamed)) << name << ": " << stream.Damage();
        EXPECT_EQ(stream.Kind(), &RecordAnalyses::Of<MemoryListPacket>()) << name;
        EXPECT_EQ(stream.Damage(), "") << name;
        EXPECT_EQ(streamed, expected) << name;
    }
}

TEST_F(RecordStreamTest, DamageIsToldAsAWholeReadingTellsIt)
{
    const std::string pretty = JSONUtils::ToJSON(Answers(), true);
    // Marks the end of the first record. The separator begins with the comma, so leaving out one
    // byte here joins two records without one.
    const size_t secondItem = pretty.find(JSONUtils::ITEM_SEPARATOR);
    std::string mistyped = Many(Answers(), 3000, true);
    // The last of 3000 records is the one spoiled, so a stream finds the damage only after many
    // sound records.
    const size_t late = mistyped.rfind("\"Accuracy\": ");
    mistyped.replace(late, mistyped.find(',', late) - late, "\"Accuracy\": \"high\"");
    // Deeper than the limit only when counted from the file's root, as a whole reading counts.
    std::string deep = pretty;
    // Goes in just after the first record's opening brace. Counted from the record the nesting is
    // 1 + 62 = 63 levels; the root and its list make it 65.
    deep.insert(pretty.find('{', pretty.find('[')) + 1,
                "\"Extra\": " + std::string(62, '[') + std::string(62, ']') + ",");
    const struct
    {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"cut off in a record", pretty.substr(0, pretty.size() / 2)},
        {"cut off after a record", pretty.substr(0, pretty.rfind(']'))},
        {"without the root's end", pretty.substr(0, pretty.rfind('}'))},
        {"with text after the end", pretty + " x"},
        {"with a second root", pretty + "{}"},
        {"without a comma", pretty.substr(0, secondItem) + pretty.substr(secondItem + 1)},
        {"with a comma too many", pretty.substr(0, pretty.rfind(']')) + ",]}"},
        {"with a record that is no object", pretty.substr(0, secondItem) + ", 7" + pretty.substr(secondItem)},
        {"with a field of the wrong type far on", mistyped},
        {"nested too deep", deep},
        {"with a lone surrogate",
         pretty.substr(0, pretty.find("P-01")) + "\\ud800" + pretty.substr(pretty.find("P-01"))},
        {"with bytes that are no UTF-8",
         pretty.substr(0, pretty.find("P-01")) + "\xff" + pretty.substr(pretty.find("P-01"))},
    };
    for (const auto& [name, text] : cases)
    {
        const std::string path = Write(text);
        // The whole reading sets the expected words. They must not be empty, or the case would
        // hold no damage to compare.
        const std::string whole = RecordFile::Read(path).Damage;
        ASSERT_NE(whole, "") << name;

        RecordStream stream(path);
        std::vector<std::string> streamed;
        // Damage may be known once the stream is constructed or only while records are visited. In
        // the first case the visit is skipped, and either way sound is false.
        const bool sound = stream.Damage().empty() && Stream(stream, streamed);
        EXPECT_FALSE(sound) << name;
        EXPECT_EQ(stream.Damage(), whole) << name;
    }
}

TEST_F(RecordStreamTest, ABlankFileHoldsNoRecordsOfTheKindItsNameTells)
{
    RecordStream stream(Write(" \n"));
    std::vector<std::string> streamed;
    EXPECT_TRUE(Stream(stream, streamed));
    EXPECT_TRUE(streamed.empty());
    EXPECT_EQ(stream.Kind(), &RecordAnalyses::Of<MemoryListPacket>());
    EXPECT_EQ(stream.Damage(), "");
}

TEST_F(RecordStreamTest, AFolderTheGameHasOpenIsNotRead)
{
    const std::string path = Write(JSONUtils::ToJSON(Answers(), true));
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // The lock must be held while the stream is constructed, so the pointer lives to the end of
    // the test.
    const std::unique_ptr<FolderLock> game = FolderLock::TryTake(folder, FolderLock::eMode::Exclusive);
    ASSERT_NE(game, nullptr);
    try
    {
        RecordStream stream(path);
        FAIL() << "read while the game had the folder";
    }
    catch (const std::runtime_error& error)
    {
        // Position 0 means that the message starts with the folder's path, not merely that it
        // contains it.
        EXPECT_EQ(std::string(error.what()).find(folder + " is in use by the game"), 0u) << error.what();
    }
}
