// The report of a made-up pilot of 30 participants as Debian's chromium lays it out 1200 pixels wide: the
// first screen holds the whole summary, and nothing is wider than the window.
#include "PilotFixture.h"
#include "tools/research/ReportCommand.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace
{
constexpr int WIDTH = 1200;
constexpr int HEIGHT = 900;

// Run by the browser in a copy of the page (the report itself holds no script): where the summary ends and
// how wide the page is, as an attribute that the dumped page carries.
constexpr const char* MEASURE =
    "<script>document.body.setAttribute('data-look', [Math.ceil(document.querySelector('#summary "
    ".columns').getBoundingClientRect().bottom), document.documentElement.scrollWidth].join(' '))</script>";

std::string OutputOf(const std::string& inCommand)
{
    std::string output;
    if (FILE* pipe = ::popen(inCommand.c_str(), "r"))
    {
        std::array<char, 4096> buffer{};
        for (size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        {
            output.append(buffer.data(), read);
        }
        ::pclose(pipe);
    }
    return output;
}
} // namespace

class ReportLookTest : public PilotFixture
{
};

TEST_F(ReportLookTest, TheFirstScreenHoldsTheSummaryOfThirtyParticipants)
{
    const std::string study = OutputFolder("study");
    OutputOf("python3 '" + std::string(SOLVENNE_SOURCE_DIR) + "/scripts/pilot-study.py' '" + study + "' 30");
    std::vector<std::string> arguments;
    for (const auto& folder : std::filesystem::directory_iterator(study))
    {
        arguments.insert(arguments.end(), {"--data-dir", folder.path().string()});
    }
    // 30 participants, one of whom typed the same ID on a second phone, and a phone without an ID.
    ASSERT_EQ(arguments.size(), 2u * 32);
    const std::string page = OutputFolder("report") + "/report.html";
    arguments.insert(arguments.end(), {"--out", page});
    std::ostringstream output, errors;
    ASSERT_EQ(ReportCommand::Run(arguments, output, errors), 0) << errors.str();

    std::string html = TextFile::Read(page).value_or("");
    html.insert(html.rfind("</body>"), MEASURE);
    const std::string measured = OutputFolder("look") + "/look.html";
    TextFile::WriteAtomically(measured, html);
    const std::string dom =
        OutputOf("chromium --headless --no-sandbox --disable-gpu --window-size=" + std::to_string(WIDTH) +
                 "," + std::to_string(HEIGHT) + " --dump-dom 'file://" + measured + "' 2>/dev/null");
    const size_t at = dom.find("data-look=\"");
    ASSERT_NE(at, std::string::npos) << dom.substr(0, 500);
    int bottom = 0, width = 0;
    std::istringstream(dom.substr(at + 11)) >> bottom >> width;
    EXPECT_GT(bottom, 0);
    EXPECT_LE(bottom, HEIGHT);
    EXPECT_LE(width, WIDTH);
    // The figures a lead looks for first.
    for (const char* figure :
         {"30</b><span>participants", "32</b><span>installations", "Needs attention",
          "used on several installations", "Critical-word endorsement", "Rounds per day"})
    {
        EXPECT_NE(html.find(figure), std::string::npos) << figure;
    }
}
