#pragma once

#include <functional>
#include <string>
#include <utility>

// One write of a record file that the save queue carries out: a record appended to a list, a file replaced
// with a text made when the write runs, or a file deleted.
class SaveStep
{
public:
    enum class eKind
    {
        Append,
        Replace,
        Delete
    };

    // inItem is the record as an item of the list; inRewrite appends it the slow way, reading the list.
    static SaveStep Append(std::string inFileName, std::string inItem, std::function<void()> inRewrite)
    {
        return SaveStep(eKind::Append, std::move(inFileName), std::move(inItem), {}, std::move(inRewrite));
    }

    static SaveStep Replace(std::string inFileName, std::function<std::string()> inMakeText)
    {
        return SaveStep(eKind::Replace, std::move(inFileName), {}, std::move(inMakeText), {});
    }

    static SaveStep Delete(std::string inFileName)
    {
        return SaveStep(eKind::Delete, std::move(inFileName), {}, {}, {});
    }

    eKind Kind;
    std::string FileName;
    // Append: the item; Replace: the text, once made.
    std::string Text;
    std::function<std::string()> MakeText;
    std::function<void()> Rewrite;

private:
    SaveStep(eKind inKind, std::string inFileName, std::string inText,
             std::function<std::string()> inMakeText, std::function<void()> inRewrite)
        : Kind(inKind), FileName(std::move(inFileName)), Text(std::move(inText)),
          MakeText(std::move(inMakeText)), Rewrite(std::move(inRewrite))
    {
    }
};
