// "solvenne report": one self-contained HTML page, read back with Python's html.parser.
#include "tools/research/ReportCommand.h"
#include "PilotFixture.h"
#include "PythonScript.h"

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

class ReportCommandTest : public PilotFixture
{
protected:
    int Run(const std::vector<std::string>& inArguments)
    {
        _output.str("");
        _errors.str("");
        return ReportCommand::Run(inArguments, _output, _errors);
    }

    static nlohmann::json ReadPage(const std::string& inPath)
    {
        const PythonScript python = PythonScript::Run(READ_HTML, {inPath});
        EXPECT_EQ(python.ExitCode, 0) << python.Output;
        return nlohmann::json::parse(python.Output, nullptr, false);
    }

    std::ostringstream _output;
    std::ostringstream _errors;
};

TEST_F(ReportCommandTest, ThePilotsPageHoldsTheFindingsFirstAndOnePlotPerSvg)
{
    const std::string page = OutputFolder("report") + "/report.html";
    ASSERT_EQ(Run({"--data-dir", Pilot("phone-a"), "--data-dir", Pilot("phone-b"), Damaged(), "--out", page}),
              0)
        << _errors.str();
    EXPECT_EQ(_output.str(), "Wrote " + page + " from 5 record files; 1 has findings\n");

    const nlohmann::json read = ReadPage(page);
    EXPECT_TRUE(read["doctype"]);
    EXPECT_EQ(read["errors"], nlohmann::json::array());
    EXPECT_EQ(read["unclosed"], nlohmann::json::array());
    EXPECT_EQ(read["external"], nlohmann::json::array());
    // Two participants who played both tasks: accuracy and response time of the memory list, accuracy and
    // time of the matching boards.
    EXPECT_EQ(read["svgs"], 8);
    const std::string text = read["text"];
    const size_t findings = text.find("syntax error at line 82, column 4");
    const size_t participants = text.find("Participants and rounds");
    EXPECT_NE(findings, std::string::npos) << text;
    EXPECT_LT(findings, participants) << text;
    for (const char* expected :
         {"Participant P-01", "Participant P-02", "Memory list: accuracy and false-memory rate",
          "Matching: time per board, by grid size", "False-memory rate", "3x3", "Seconds"})
    {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}

TEST_F(ReportCommandTest, TextsFromRecordsStayText)
{
    const std::string hostile = "<img src=x onerror=alert(1)>&amp;";
    MemoryListPacket answer = Read("phone-a/MemoryListPacketData.json").MemoryList.at(0);
    answer.ParticipantID = hostile;
    answer.Language = "</td><script>alert(2)</script>";
    MatchingPacket board = Read("phone-a/MatchingPacketData.json").Matching.at(0);
    board.ParticipantID = hostile;
    board.GridSize = "</svg><script>alert(3)</script>";
    const std::string folder = OutputFolder("records");
    TextFile::WriteAtomically(folder + "/MemoryListPacketData.json", JSONUtils::ToJSON(answer, true));
    TextFile::WriteAtomically(folder + "/MatchingPacketData.json", JSONUtils::ToJSON(board, true));
    const std::string page = OutputFolder("report") + "/report.html";

    ASSERT_EQ(Run({"--data-dir", folder, "--out", page}), 0) << _errors.str();

    const nlohmann::json read = ReadPage(page);
    EXPECT_EQ(read["errors"], nlohmann::json::array());
    for (const char* tag : {"img", "script"})
    {
        EXPECT_EQ(std::count(read["tags"].begin(), read["tags"].end(), tag), 0) << tag;
    }
    const std::string text = read["text"];
    EXPECT_NE(text.find("Participant " + hostile), std::string::npos) << text;
    EXPECT_NE(text.find("</svg><script>alert(3)</script>"), std::string::npos) << text;
    EXPECT_EQ(read["svgs"], 4);
}

TEST_F(ReportCommandTest, ControlCharactersFromRecordsShowEscaped)
{
    MemoryListPacket answer = Read("phone-a/MemoryListPacketData.json").MemoryList.at(0);
    answer.ParticipantID = std::string("P\0"
                                       "07\x1b[31m",
                                       9);
    const std::string folder = OutputFolder("records");
    TextFile::WriteAtomically(folder + "/MemoryListPacketData.json", JSONUtils::ToJSON(answer, true));
    const std::string page = OutputFolder("report") + "/report.html";

    ASSERT_EQ(Run({"--data-dir", folder, "--out", page}), 0) << _errors.str();

    const std::string html = *TextFile::Read(page);
    EXPECT_EQ(html.find('\0'), std::string::npos);
    EXPECT_EQ(html.find('\x1b'), std::string::npos);
    EXPECT_NE(html.find("Participant P\\x0007\\x1b[31m"), std::string::npos);
}

TEST_F(ReportCommandTest, TheReportNeverWritesOverARecordFile)
{
    const std::string folder = OutputFolder("phone");
    const std::string answers = folder + "/MemoryListPacketData.json";
    const std::string boards = folder + "/MatchingPacketData.json";
    for (const char* part : {"MemoryListPacketData.json", "MatchingPacketData.json"})
    {
        std::filesystem::copy_file(Pilot("phone-a/") + part, folder + "/" + part);
    }
    const std::string other = OutputFolder("other") + "/answers.json";
    std::filesystem::copy_file(Pilot("phone-b/MemoryListPacketData.json"), other);
    std::filesystem::create_symlink(answers, folder + "/link.json");
    const struct
    {
        std::vector<std::string> Arguments;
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
        const std::string before = *TextFile::Read(target);
        EXPECT_EQ(Run(arguments), 1) << arguments.back();
        EXPECT_NE(_errors.str().find(error), std::string::npos) << _errors.str();
        EXPECT_NE(_errors.str().find("choose another output path"), std::string::npos) << _errors.str();
        EXPECT_EQ(*TextFile::Read(target), before) << arguments.back();
    }

    // A report from earlier is replaced.
    const std::string page = OutputFolder("report") + "/report.html";
    TextFile::WriteAtomically(page, "<p>old</p>");
    EXPECT_EQ(Run({answers, "--out", page}), 0) << _errors.str();
    EXPECT_NE(*TextFile::Read(page), "<p>old</p>");
}

TEST_F(ReportCommandTest, WithoutOutOrRecordsNothingIsWritten)
{
    EXPECT_EQ(Run({"--data-dir", Pilot("phone-a")}), 1);
    EXPECT_NE(_errors.str().find("--out is required"), std::string::npos) << _errors.str();
    EXPECT_EQ(Run({"--out", OutputFolder("report") + "/report.html"}), 1);
    EXPECT_NE(_errors.str().find("no record files given"), std::string::npos) << _errors.str();
    EXPECT_FALSE(std::filesystem::exists(OutputFolder("report") + "/report.html"));
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_TRUE(_output.str().starts_with("usage: solvenne report")) << _output.str();
}
