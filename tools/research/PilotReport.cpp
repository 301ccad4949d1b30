#include "PilotReport.h"

#include "CheckCommand.h"
#include "HtmlText.h"
#include "ParticipantSections.h"
#include "SummarySection.h"

#include <sstream>

namespace
{
// Sized so that the summary fills one screen 1200 pixels wide, and printed without the colours' backgrounds.
constexpr const char* STYLE =
    "body{font-family:system-ui,sans-serif;margin:0 auto;max-width:1180px;padding:.4em 1em;color:#1a1a1a;"
    "font-size:14px;line-height:1.35}"
    "h1{font-size:22px;margin:.2em 0 0}h2{font-size:16px;margin:.1em 0 .3em}"
    ".source{color:#555;margin:.1em 0 .5em}"
    ".figures{display:flex;gap:.6em;margin-bottom:.6em}"
    ".figure{flex:1;border:1px solid #ccc;border-radius:6px;padding:.3em .7em}"
    ".figure b{display:block;font-size:26px;line-height:1.1}.figure span{display:block}"
    ".figure small{display:block;color:#555}"
    ".columns{display:grid;grid-template-columns:1fr 1.45fr;gap:.6em}"
    ".panel{border:1px solid #ccc;border-radius:6px;padding:.4em .7em;margin-bottom:.6em}"
    ".attention{border-color:#b42318}.attention ul{margin:.2em 0;padding-left:1.2em}"
    ".attention li{margin:.15em 0}"
    "table{border-collapse:collapse;margin:.2em 0 .5em;width:100%}"
    "caption{text-align:left;font-weight:bold;padding:.1em 0}"
    "td,th{border:1px solid #ccc;padding:.15em .45em;text-align:left;vertical-align:top}"
    "th{background:#f3f3f3}.n{text-align:right;white-space:nowrap}"
    ".chart svg{width:100%;height:auto}"
    ".sound{color:#1a7f37}.finding{color:#b42318}.note{color:#444;font-size:12px}"
    ".guid{font-family:ui-monospace,monospace;font-size:12px}"
    ".cheats{color:#b42318;text-decoration:line-through}"
    "details{border-top:1px solid #ddd;padding:.3em 0}summary{cursor:pointer}"
    ".plots{display:flex;flex-wrap:wrap;gap:1em}pre{white-space:pre-wrap}"
    "@media print{details{display:block}details>*{display:block}.panel,.figure{break-inside:avoid}}";

std::string Findings(const std::vector<FileCheck>& inChecks)
{
    const bool sound = CheckCommand::ExitCode(inChecks) == CheckCommand::SOUND;
    std::ostringstream text;
    for (const FileCheck& check : inChecks)
    {
        CheckCommand::Print(check, text);
    }
    // A long list of sound files is folded away; findings are open.
    return std::string("<section id=\"check\"><h2>Check of the records</h2><details") +
           (sound ? "><summary class=\"sound\">Every source is sound."
                  : " open><summary class=\"finding\">Some sources have findings.") +
           "</summary><pre>" + HtmlText::Escape(text.str()) + "</pre></details></section>";
}
} // namespace

std::string PilotReport::Html(const std::vector<FileCheck>& inChecks, const StudySummary& inSummary,
                              const std::string& inSource)
{
    return "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width\"><title>Pilot report</title><style>" +
           std::string(STYLE) + "</style></head><body><h1>Pilot report</h1><p class=\"source\">From " +
           HtmlText::Escape(inSource) + "</p>" + SummarySection::Html(inSummary) + Findings(inChecks) +
           ParticipantSections::Html(inSummary) + "</body></html>\n";
}
