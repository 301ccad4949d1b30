// "solvenne report": one self-contained HTML page, read back with Python's html.parser.
#include "tools/research/ReportCommand.h"
#include "OldNewSession.h"
#include "PilotFixture.h"
#include "PythonScript.h"
#include "StandInDatabase.h"
#include "tools/research/ExportCommand.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace
{
// Checks that every element is closed in order and reports what a browser would find: the SVG elements, all
// tags, the text, and any reference to another file or the network.
constexpr const char* READ_HTML = R"(
import html.parser, json, sys
VOID = {'meta', 'br', 'img', 'input', 'link', 'hr', 'area', 'base', 'col', 'embed', 'source', 'track', 'wbr'}
class Reader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack, self.errors, self.tags, self.text, self.external = [], [], set(), [], []
        self.svgs, self.doctype = 0, False
    def handle_decl(self, decl):
        self.doctype = decl.lower() == 'doctype html'
    def attributes(self, tag, attributes):
        self.tags.add(tag)
        for name, value in attributes:
            if name in ('src', 'href') or (name != 'xmlns' and value and '//' in value):
                self.external.append([tag, name, value])
    def handle_starttag(self, tag, attributes):
        self.attributes(tag, attributes)
        self.svgs += tag == 'svg'
        if tag not in VOID:
            self.stack.append(tag)
    def handle_startendtag(self, tag, attributes):
        self.attributes(tag, attributes)
    def handle_endtag(self, tag):
        if self.stack and self.stack[-1] == tag:
            self.stack.pop()
        else:
            self.errors.append('unexpected </%s> inside %s' % (tag, self.stack))
    def handle_data(self, data):
        self.text.append(data)
reader = Reader()
with open(sys.argv[1], encoding='utf-8') as page:
    reader.feed(page.read())
reader.close()
print(json.dumps({'doctype': reader.doctype, 'svgs': reader.svgs, 'errors': reader.errors,
                  'unclosed': reader.stack, 'tags': sorted(reader.tags), 'text': ' '.join(reader.text),
                  'external': reader.external}))
)";
} // namespace

// Run drives the command in this process and keeps what it prints in the two streams; ReadPage
// then hands the written page to the Python reader. A test therefore checks the exit code first,
// and reads the page only when there is one.
class ReportCommandTest : public PilotFixture
{
protected:
    int Run(const std::vector<std::string>& inArguments)
    {
        // Both streams are emptied before each run. Otherwise a test that runs the command several
        // times could find an earlier run's message and pass on it.
        _output.str("");
        _errors.str("");
        return ReportCommand::Run(inArguments, _output, _errors);
    }

    // Returns the one JSON object the script prints, with the keys doctype, svgs, errors,
    // unclosed, tags, text and external.
    static nlohmann::json ReadPage(const std::string& inPath)
    {
        const PythonScript python = PythonScript::Run(READ_HTML, {inPath});
        // A helper that returns a value can't use ASSERT, which returns from the function without
        // one, so a failed script is noted here and the test goes on.
        EXPECT_EQ(python.ExitCode, 0) << python.Output;
        // With false as the last argument, output that is no JSON gives a discarded value in place
        // of a parse exception.
        return nlohmann::json::parse(python.Output, nullptr, false);
    }

    std::ostringstream _output;
    std::ostringstream _errors;
};

TEST_F(ReportCommandTest, ThePilotsPageHoldsTheFindingsFirstAndOnePlotPerSvg)
{
    const std::string page = OutputFolder("report") + "/report.html";
    // Two folders with two record files each and the damaged file make the five files named below.
    // The damaged one is a finding, not a failure, so the command still returns 0.
    ASSERT_EQ(Run({"--data-dir", Pilot("phone-a"), "--data-dir", Pilot("phone-b"), Damaged(), "--out", page}),
              0)
        << _errors.str();
    EXPECT_EQ(_output.str(), "Wrote " + page + " from 5 record files; 1 has findings\n");

    const nlohmann::json read = ReadPage(page);
    EXPECT_TRUE(read["doctype"]);
    // An entry appears here for each closing tag that does not match the element open at that
    // point; elements still open at the end are in "unclosed" instead.
    EXPECT_EQ(read["errors"], nlohmann::json::array());
    EXPECT_EQ(read["unclosed"], nlohmann::json::array());
    // The script lists every src or href whatever its value, and any other attribute but xmlns
    // that contains "//". Even a link within the page would therefore fail this check.
    EXPECT_EQ(read["external"], nlohmann::json::array());
    // The rounds per day of the summary, and for two participants who played both tasks: accuracy and
    // response time of the memory list, accuracy and time of the matching boards.
    EXPECT_EQ(read["svgs"], 9);
    // The script joins the runs of text between tags with a space. "<b>P-01</b>: 1 installation"
    // therefore reads "P-01 : 1 installation", with a space before the colon that the page does
    // not have.
    const std::string text = read["text"];
    // The summary, then the check's findings, then the participants.
    const size_t summary = text.find("Needs attention");
    const size_t findings = text.find("syntax error at line 82, column 4");
    const size_t participants = text.find("One line per installation");
    // Checked before the order: npos is the largest size_t, so once the findings are known to be
    // there, a summary position below theirs proves that the summary was found too.
    EXPECT_NE(findings, std::string::npos) << text;
    EXPECT_LT(summary, findings) << text;
    EXPECT_LT(findings, participants) << text;
    for (const char* expected :
         {"P-01 : 1 installation", "P-02 : 1 installation", "Memory list: accuracy and false-memory rate",
          "Matching: time per board, by grid size", "False-memory rate", "3x3", "Seconds"})
    {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}

TEST_F(ReportCommandTest, TextsFromRecordsStayText)
{
    // The closing "&amp;" tests the ampersand as well. If only the angle brackets were escaped,
    // the parser would turn it into "&" and the text would no longer match what went in.
    const std::string hostile = "<img src=x onerror=alert(1)>&amp;";
    MemoryListPacket answer = Read("phone-a/MemoryListPacketData.json").Records.Of<MemoryListPacket>().at(0);
    answer.ParticipantID = hostile;
    answer.Language = "</td><script>alert(2)</script>";
    MatchingPacket board = Read("phone-a/MatchingPacketData.json").Records.Of<MatchingPacket>().at(0);
    board.ParticipantID = hostile;
    // This value is drawn inside a plot, where an unescaped closing tag would end the SVG and let
    // the script element follow it as markup.
    board.GridSize = "</svg><script>alert(3)</script>";
    const std::string folder = OutputFolder("records");
    TextFile::WriteAtomically(folder + "/MemoryListPacketData.json", JSONUtils::ToJSON(answer, true));
    TextFile::WriteAtomically(folder + "/MatchingPacketData.json", JSONUtils::ToJSON(board, true));
    const std::string page = OutputFolder("report") + "/report.html";

    ASSERT_EQ(Run({"--data-dir", folder, "--out", page}), 0) << _errors.str();

    const nlohmann::json read = ReadPage(page);
    EXPECT_EQ(read["errors"], nlohmann::json::array());
    // The page uses neither element itself, so finding one would mean that a record's text had
    // become markup.
    for (const char* tag : {"img", "script"})
    {
        EXPECT_EQ(std::count(read["tags"].begin(), read["tags"].end(), tag), 0) << tag;
    }
    const std::string text = read["text"];
    // The parser undoes the escaping, so the ID must come back character for character.
    EXPECT_NE(text.find(hostile + " : 1 installation"), std::string::npos) << text;
    EXPECT_NE(text.find("</svg><script>alert(3)</script>"), std::string::npos) << text;
    // One plot in the summary and four for the single participant, who has both tasks: 1 + 4 = 5.
    // An SVG let in from a record would raise the count.
    EXPECT_EQ(read["svgs"], 5);
}

TEST_F(ReportCommandTest, ControlCharactersFromRecordsShowEscaped)
{
    MemoryListPacket answer = Read("phone-a/MemoryListPacketData.json").Records.Of<MemoryListPacket>().at(0);
    // The literal is split because "\007" in one piece would be a single octal escape. The length
    // is given because a string built from a plain literal ends at the first NUL; the nine
    // characters are P, NUL, 0, 7, ESC, [, 3, 1 and m.
    answer.ParticipantID = std::string("P\0"
                                       "07\x1b[31m",
                                       9);
    const std::string folder = OutputFolder("records");
    TextFile::WriteAtomically(folder + "/MemoryListPacketData.json", JSONUtils::ToJSON(answer, true));
    const std::string page = OutputFolder("report") + "/report.html";

    ASSERT_EQ(Run({"--data-dir", folder, "--out", page}), 0) << _errors.str();

    // Read as raw bytes and not through the parser, since the question is which bytes the file
    // holds. The assertion above has to come first, because the result is dereferenced unchecked.
    const std::string html = *TextFile::Read(page);
    EXPECT_EQ(html.find('\0'), std::string::npos);
    EXPECT_EQ(html.find('\x1b'), std::string::npos);
    // NUL becomes \x00 and the record's own digits 07 follow it, which gives \x0007; ESC becomes
    // \x1b, and the printable rest stays as it was.
    EXPECT_NE(html.find("<b>P\\x0007\\x1b[31m</b>: 1 installation"), std::string::npos);
}

// Each refused run names an output path that leads to existing records, by the same path, through
// a folder, by a detour or through a link. The file must keep its content and the error must tell
// the user to choose another path.
TEST_F(ReportCommandTest, TheReportNeverWritesOverARecordFile)
{
    const std::string folder = OutputFolder("phone");
    const std::string answers = folder + "/MemoryListPacketData.json";
    const std::string boards = folder + "/MatchingPacketData.json";
    for (const char* part : {"MemoryListPacketData.json", "MatchingPacketData.json"})
    {
        // The runs aim their output at these files, so they work on copies and the fixtures stay
        // untouched.
        std::filesystem::copy_file(Pilot("phone-a/") + part, folder + "/" + part);
    }
    // This file is not among those the command reads in the last case, and its name is not that of
    // a packet file. It has to be refused all the same, with a different message.
    const std::string other = OutputFolder("other") + "/answers.json";
    std::filesystem::copy_file(Pilot("phone-b/MemoryListPacketData.json"), other);
    // Reading through the link while writing to its target shows that paths are compared by the
    // file they lead to, not by their spelling.
    std::filesystem::create_symlink(answers, folder + "/link.json");
    const struct
    {
        std::vector<std::string> Arguments;
        // The file that must survive. It is kept apart from the arguments because one of them
        // spells the same file with "..".
        std::string Target;
        const char* Error;
    } cases[] = {
        {{answers, "--out", answers}, answers, "is one of the record files read"},
        {{"--data-dir", folder, "--out", boards}, boards, "is one of the record files read"},
        {{answers, "--out", folder + "/../phone/./MemoryListPacketData.json"},
         answers,
         "is one of the record files read"},
        {{folder + "/link.json", "--out", answers}, answers, "is one of the record files read"},
        {{answers, "--out", other}, other, "is a record file"},
    };
    for (const auto& [arguments, target, error] : cases)
    {
        // Taken anew for each case, so that a change is blamed on the run that made it.
        const std::string before = *TextFile::Read(target);
        EXPECT_EQ(Run(arguments), 1) << arguments.back();
        EXPECT_NE(_errors.str().find(error), std::string::npos) << _errors.str();
        EXPECT_NE(_errors.str().find("choose another output path"), std::string::npos) << _errors.str();
        EXPECT_EQ(*TextFile::Read(target), before) << arguments.back();
    }

    // A report from earlier is replaced.
    const std::string page = OutputFolder("report") + "/report.html";
    // An existing file alone is no reason to refuse: this one holds no records, so it may be
    // overwritten.
    TextFile::WriteAtomically(page, "<p>old</p>");
    EXPECT_EQ(Run({answers, "--out", page}), 0) << _errors.str();
    EXPECT_NE(*TextFile::Read(page), "<p>old</p>");
}

TEST_F(ReportCommandTest, WithoutOutOrRecordsNothingIsWritten)
{
    // Each of the first two runs lacks one of the two things the command needs, and each must
    // return 1 with an error that names it.
    EXPECT_EQ(Run({"--data-dir", Pilot("phone-a")}), 1);
    EXPECT_NE(_errors.str().find("--out is required"), std::string::npos) << _errors.str();
    EXPECT_EQ(Run({"--out", OutputFolder("report") + "/report.html"}), 1);
    EXPECT_NE(_errors.str().find("no record files given"), std::string::npos) << _errors.str();
    // The second run had a valid output path, so this shows that the command stops before it
    // creates a page without records.
    EXPECT_FALSE(std::filesystem::exists(OutputFolder("report") + "/report.html"));
    // Asking for help is a success: it returns 0, and the usage goes to the output stream, not to
    // the errors.
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_TRUE(_output.str().starts_with("usage: solvenne report")) << _output.str();
}

TEST_F(ReportCommandTest, TheDatabaseGivesTheReportOfTheUploadedFiles)
{
    // The pilot's folders as they are after a send, so that the files too have nothing unsent.
    std::vector<std::string> folders;
    for (const char* phone : {"phone-b", "phone-a"})
    {
        std::vector<MemoryListPacket> answers =
            Read(std::string(phone) + "/MemoryListPacketData.json").Records.Of<MemoryListPacket>();
        std::vector<MatchingPacket> boards =
            Read(std::string(phone) + "/MatchingPacketData.json").Records.Of<MatchingPacket>();
        for (MemoryListPacket& answer : answers)
        {
            answer.MarkAsSent();
        }
        for (MatchingPacket& board : boards)
        {
            board.MarkAsSent();
        }
        folders.push_back(Folder(phone, answers, boards));
    }
    // Must live until the run with --db-config is done, since the uploads and that run both talk
    // to it.
    ResearchDbProcess server;
    const std::string settings = StandInDatabase::SettingsFile(server);
    for (const std::string& folder : folders)
    {
        StandInDatabase::Upload(folder, settings);
    }
    const std::string fromFiles = OutputFolder("report") + "/files.html";
    const std::string fromDatabase = OutputFolder("report") + "/database.html";
    // The folders are given in the order in which they were uploaded, phone-b before phone-a.
    ASSERT_EQ(Run({"--data-dir", folders[0], "--data-dir", folders[1], "--out", fromFiles}), 0)
        << _errors.str();
    ASSERT_EQ(Run({"--db-config", settings, "--out", fromDatabase}), 0) << _errors.str();
    // Shows that the records came from the database; otherwise equal pages could mean that files
    // had been read twice.
    EXPECT_TRUE(_output.str().starts_with("Wrote " + fromDatabase + " from the database ")) << _output.str();

    // Everything but the sources' names in the check: the summary and each participant's section.
    const auto figures = [](const std::string& inPage)
    {
        const std::string page = TextFile::Read(inPage).value_or("");
        const size_t summary = page.find("<section id=\"summary\">");
        const size_t check = page.find("<section id=\"check\">");
        const size_t participants = page.find("<section id=\"participants\">");
        EXPECT_TRUE(summary != std::string::npos && check != std::string::npos &&
                    participants != std::string::npos);
        return page.substr(summary, check - summary) + page.substr(participants);
    };
    EXPECT_EQ(figures(fromDatabase), figures(fromFiles));
    // Two equal pages could share the same findings. This makes sure that there are none, which is
    // why the records were marked as sent above.
    EXPECT_NE(figures(fromFiles).find("Nothing: every record is sound"), std::string::npos);
    // The settings file holds what is needed to connect, and the page is meant to be passed on, so
    // the password must not reach it.
    EXPECT_EQ(TextFile::Read(fromDatabase).value_or("").find(ResearchDbProcess::PASSWORD), std::string::npos);
}

TEST_F(ReportCommandTest, AFileDamagedPartWayThroughCountsInNoFigure)
{
    // Two sound answers, then one whose accuracy is text: only reading the third record shows the damage.
    const std::vector<MemoryListPacket> answers =
        Read("phone-a/MemoryListPacketData.json").Records.Of<MemoryListPacket>();
    std::string text = JSONUtils::ToJSON(std::vector{answers.at(0), answers.at(1), answers.at(0)}, true);
    // The last "Accuracy" in the text belongs to the third record, which the message counts from
    // zero as Items[2].
    const size_t last = text.rfind("\"Accuracy\": ");
    // Replaces the key and its number up to the next comma, which stays, so the text is still
    // valid JSON and only the type of the field is wrong.
    text.replace(last, text.find(',', last) - last, "\"Accuracy\": \"high\"");
    const std::string folder = OutputFolder("typed");
    TextFile::WriteAtomically(folder + "/MemoryListPacketData.json", text);
    const std::string page = OutputFolder("report") + "/report.html";

    ASSERT_EQ(Run({"--data-dir", folder, "--data-dir", Pilot("phone-b"), "--out", page}), 0) << _errors.str();
    // One file in the folder made here and two in phone-b's make three. The damaged one is still
    // counted as a file, though its records are not.
    EXPECT_EQ(_output.str(), "Wrote " + page + " from 3 record files; 1 has findings\n");
    const std::string read = ReadPage(page)["text"];
    EXPECT_NE(read.find("Items[2].Accuracy: expected a number"), std::string::npos) << read;
    // Only phone-b's answer and board count.
    EXPECT_NE(read.find("1 participant 1 installation 1 memory list answer 1 matching board"),
              std::string::npos)
        << read;
    // The ID stands in the damaged file, so it would show up if the sound answers before the
    // damage had been counted.
    EXPECT_EQ(read.find("P-01"), std::string::npos) << read;
}

// One set of records goes through both the report and the export, because the two have different
// dangers: markup in the page, and formulas in a table opened as a spreadsheet.
TEST_F(ReportCommandTest, HostileTextInEveryStringFieldStaysTextInThePageAndTheTables)
{
    // Markup, script, an entity and spreadsheet formulas, one per field.
    const std::vector<std::string> hostile = {"<script>alert('guid')</script>",
                                              "=HYPERLINK(\"http://x\",\"id\")",
                                              "<b onmouseover=x>nick</b>",
                                              "+cmd|' /C calc'!A0",
                                              "-2+3<i>",
                                              "@SUM(1)&amp;",
                                              "</td></tr></table><h1>lang</h1>",
                                              "\"><svg onload=y>",
                                              "<style>*{display:none}</style>",
                                              "=1+1",
                                              "<img src=z onerror=w>",
                                              "</text></svg><p>grid",
                                              "<!-- theme -->",
                                              "<a href=javascript:v>sel</a>"};
    MemoryListPacket answer = Read("phone-a/MemoryListPacketData.json").Records.Of<MemoryListPacket>().at(0);
    // The numbers tie each field to the checks further down, which look the texts up by index.
    // Moving a text in the list changes what those checks look for.
    answer.GUID = hostile[0];
    answer.ParticipantID = hostile[1];
    answer.Nickname = hostile[2];
    answer.Country = hostile[3];
    answer.Gender = hostile[4];
    answer.Language = hostile[6];
    // The word lists agree with each other: 7 and 8 were shown, 7 and 9 selected, so 9 is the one
    // picked without being shown and belongs in the false memories.
    answer.WordPool = {hostile[7], hostile[8], hostile[9]};
    answer.WordsShown = {hostile[7], hostile[8]};
    answer.SelectedWords = {hostile[7], hostile[9]};
    answer.FalseMemoryWords = {hostile[9]};
    MatchingPacket board = Read("phone-a/MatchingPacketData.json").Records.Of<MatchingPacket>().at(0);
    board.GUID = hostile[0];
    board.ParticipantID = hostile[1];
    board.Language = hostile[5];
    board.GridSize = hostile[11];
    board.Theme = hostile[12];
    board.Turns.at(0).Selection = hostile[13];
    const std::string folder = Folder("records", {answer}, {board});
    const std::string page = OutputFolder("report") + "/report.html";
    const std::string tables = OutputFolder("tables");

    ASSERT_EQ(Run({"--data-dir", folder, "--out", page}), 0) << _errors.str();
    // The export gets streams of its own, since those of the fixture belong to the report's run.
    std::ostringstream output, errors;
    ASSERT_EQ(ExportCommand::Run({"--data-dir", folder, "--out", tables}, output, errors), 0) << errors.str();

    const nlohmann::json read = ReadPage(page);
    EXPECT_EQ(read["errors"], nlohmann::json::array());
    // The participant's ID contains "//", so this would also fail if the ID had been put into an
    // attribute other than xmlns.
    EXPECT_EQ(read["external"], nlohmann::json::array());
    // The page itself has headings, paragraphs and a style sheet, but none of these.
    for (const char* tag : {"img", "script", "i", "a"})
    {
        EXPECT_EQ(std::count(read["tags"].begin(), read["tags"].end(), tag), 0) << tag;
    }
    const std::string text = read["text"];
    // What the page shows of the records: the IDs, languages, grid size and (in the check) the selection.
    for (const size_t shown : {0u, 1u, 5u, 6u, 11u, 13u})
    {
        EXPECT_NE(text.find(hostile[shown]), std::string::npos) << hostile[shown];
    }

    // Every cell reads back as its text, a formula at most made harmless with a leading apostrophe.
    constexpr const char* CELLS = R"(
import csv, glob, json, sys
cells = []
for name in sorted(glob.glob(sys.argv[1] + '/*.csv')):
    with open(name, newline='', encoding='utf-8') as table:
        for row in list(csv.reader(table))[1:]:
            cells.extend(row)
print(json.dumps(cells))
)";
    // The script leaves out the first row of each table, the header, and returns the cells of all
    // tables as one list. The csv module undoes the quoting, so commas and quotes in a text do not
    // split it.
    const PythonScript python = PythonScript::Run(CELLS, {tables});
    ASSERT_EQ(python.ExitCode, 0) << python.Output;
    const nlohmann::json cells = nlohmann::json::parse(python.Output);
    // These are the indexes of texts that must reach a table. The nickname, country and gender, 2
    // to 4, are not among those looked for.
    for (const size_t exported : {0u, 1u, 5u, 6u, 7u, 8u, 9u, 11u, 12u})
    {
        // The whole cell must match, not a part of it. "=1+1" may come back as it is or as
        // "'=1+1"; which texts get the apostrophe is left open here.
        const bool found =
            std::any_of(cells.begin(), cells.end(),
                        [&](const nlohmann::json& inCell)
                        { return inCell == hostile[exported] || inCell == "'" + hostile[exported]; });
        EXPECT_TRUE(found) << hostile[exported];
    }
}

// Rounds count on the UTC day of their RecordedAt, a millisecond either side of midnight apart; a cheats
// round counts on no day, and records without a time come last as "undated".
TEST_F(ReportCommandTest, RoundsAreCountedByTheUTCDayOfTheirRecordedTime)
{
    const MemoryListPacket pilotAnswer =
        Read("phone-a/MemoryListPacketData.json").Records.Of<MemoryListPacket>().at(0);
    const MatchingPacket pilotBoard =
        Read("phone-a/MatchingPacketData.json").Records.Of<MatchingPacket>().at(0);
    std::vector<MemoryListPacket> answers;
    // The flag says whether cheats were on. The first two times are one millisecond apart but fall
    // on different days, and the fourth is the only answer of 03-03, so that day must show none.
    const std::pair<const char*, bool> answerTimes[] = {{"2026-03-01T23:59:59.999Z", false},
                                                        {"2026-03-02T00:00:00.000Z", false},
                                                        {"2026-03-02T17:30:00.000Z", false},
                                                        {"2026-03-03T10:00:00.000Z", true},
                                                        {"", false}};
    for (const auto& [recordedAt, cheats] : answerTimes)
    {
        // The reference is good only until the vector grows again, so it is not used beyond this
        // turn of the loop.
        MemoryListPacket& answer = answers.emplace_back(pilotAnswer);
        answer.RecordedAt = recordedAt;
        answer.Cheats = cheats;
        // Apart in a value the database keeps, so that no answer repeats another.
        answer.ResponseTime += static_cast<float>(answers.size());
    }
    std::vector<MatchingPacket> boards;
    for (const char* recordedAt : {"2026-03-01T08:00:00.000Z", "2026-03-03T09:15:00.000Z"})
    {
        MatchingPacket& board = boards.emplace_back(pilotBoard);
        board.RecordedAt = recordedAt;
        // The size already counts the new board, so the boards get 1 and 2 added and stay
        // distinct.
        board.TimeSpent += static_cast<float>(boards.size());
    }
    const std::string folder = Folder("dated", answers, boards);
    const std::string page = OutputFolder("report") + "/report.html";
    ASSERT_EQ(Run({"--data-dir", folder, "--out", page}), 0) << _errors.str();
    const std::string html = TextFile::Read(page).value_or("");
    // Listed in the order the page must have: by day, answers before boards, undated last. 03-02
    // has two answers, at midnight and at 17:30, and a zero is expected where one task has no
    // rounds that count.
    const std::pair<const char*, const char*> byDay[] = {
        {"03-01", "1 Memory list answers"},   {"03-01", "1 Matching boards"},
        {"03-02", "2 Memory list answers"},   {"03-02", "0 Matching boards"},
        {"03-03", "0 Memory list answers"},   {"03-03", "1 Matching boards"},
        {"undated", "1 Memory list answers"}, {"undated", "0 Matching boards"}};
    size_t previous = 0;
    for (const auto& [day, rounds] : byDay)
    {
        const std::string title = "<title>" + std::string(day) + ": " + rounds + "</title>";
        const size_t at = html.find(title);
        EXPECT_NE(at, std::string::npos) << title;
        EXPECT_GT(at, previous) << title << " comes in day order";
        // A missing title leaves the position as it was. Taking over npos, the largest value,
        // would make each later title fail the order check as well.
        previous = at == std::string::npos ? previous : at;
    }
    // Undated rounds make no day, so three days are counted. 03-03 is among them because of its
    // board, although its only answer had cheats on.
    EXPECT_NE(html.find("3</b><span>days with rounds</span><small>2026-03-01 to 2026-03-03</small>"),
              std::string::npos);
    // Five answers less the one with cheats make four. The undated answer is in this total, though
    // it belongs to no day.
    EXPECT_NE(html.find("4</b><span>memory list answers</span><small>+ 1 with cheats on</small>"),
              std::string::npos);
}

// Answers that name their critical word count with it even when no word pool file can be read.
TEST_F(ReportCommandTest, TheCriticalWordIsTheOneTheAnswerNames)
{
    const std::string folder = Folder("session", OldNewSession::Answers(), {});
    const std::string page = OutputFolder("report") + "/report.html";
    // The pool file does not exist, yet the run must succeed: a missing pool costs only the
    // answers that do not name their critical word, and the error stream says so.
    ASSERT_EQ(Run({"--data-dir", folder, "--word-pools", folder + "/no-such-pools.json", "--out", page}), 0)
        << _errors.str();
    EXPECT_NE(_errors.str().find("answers that do not name their critical word are left out"),
              std::string::npos)
        << _errors.str();
    const std::string html = TextFile::Read(page).value_or("");
    // Of the three lists only the first's lure was answered seen.
    EXPECT_NE(html.find("<b>0.33</b>: picked in 1 of 3 answers that did not show it"), std::string::npos)
        << html;
    // These measures must have their rows in the page's table as well; only their names are
    // checked here, not their values.
    for (const char* measure : {"Hit rate", "False-alarm rate, unrelated", "d′"})
    {
        EXPECT_NE(html.find(std::string("<td>") + measure + "</td>"), std::string::npos) << measure;
    }
}
