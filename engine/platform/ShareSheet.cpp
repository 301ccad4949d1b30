/*
 * Shares a text through Java's Intent class when a bridge is current, and through the clipboard
 * when there is none. Share picks the path; ShowAndroidChooser builds the intent call by call, and
 * a JavaError from one of those calls unwinds to Share, which logs it and reports Failed without
 * trying the clipboard.
 */
#include "ShareSheet.h"

#include "Clipboard.h"
#include "JavaBridge.h"

#include "engine/core/Log.h"

namespace
{
constexpr const char* INTENT = "android/content/Intent";
constexpr const char* STRING_FIELD = "Ljava/lang/String;";

// ACTION_SEND of a plain text with its subject, through the system's chooser.
void ShowAndroidChooser(JavaBridge& inBridge, const std::string& inSubject, const std::string& inText)
{
    JavaLocal activity(inBridge, inBridge.CurrentActivity());
    JavaLocal intentClass(inBridge, inBridge.FindClass(INTENT));
    JavaLocal intent(inBridge, inBridge.NewObject(intentClass, "()V"));
    JavaLocal action(inBridge, inBridge.GetStaticObjectField(intentClass, "ACTION_SEND", STRING_FIELD));
    const std::string intentReturn = "Landroid/content/Intent;";
    // setAction hands back the same intent under a new reference, which has to be released too;
    // the unnamed JavaLocal does that at the end of the statement.
    JavaLocal(inBridge, std::get<JavaRef>(inBridge.CallMethod(
                            intent, "setAction", "(Ljava/lang/String;)" + intentReturn, {action.Get()})));
    JavaLocal(inBridge,
              std::get<JavaRef>(inBridge.CallMethod(intent, "setType", "(Ljava/lang/String;)" + intentReturn,
                                                    {std::string("text/plain")})));
    // Each pair starts with the name of a static field of Intent; the field's value, not its name,
    // is the key that putExtra needs.
    for (const auto& [extra, value] :
         {std::pair{"EXTRA_SUBJECT", inSubject}, std::pair{"EXTRA_TEXT", inText}})
    {
        JavaLocal name(inBridge, inBridge.GetStaticObjectField(intentClass, extra, STRING_FIELD));
        JavaLocal(inBridge, std::get<JavaRef>(inBridge.CallMethod(
                                intent, "putExtra", "(Ljava/lang/String;Ljava/lang/String;)" + intentReturn,
                                {name.Get(), value})));
    }
    JavaLocal chooser(inBridge, std::get<JavaRef>(inBridge.CallStaticMethod(
                                    intentClass, "createChooser",
                                    "(Landroid/content/Intent;Ljava/lang/CharSequence;)" + intentReturn,
                                    {intent.Get(), inSubject})));
    // startActivity returns void, so there is no reference to release here.
    inBridge.CallMethod(activity, "startActivity", "(Landroid/content/Intent;)V", {chooser.Get()});
}
} // namespace

ShareSheet::eOutcome ShareSheet::Share(const std::string& inSubject, const std::string& inText)
{
    if (JavaBridge* bridge = JavaBridge::Current())
    {
        try
        {
            ShowAndroidChooser(*bridge, inSubject, inText);
            return eOutcome::Shown;
        }
        catch (const JavaError& error)
        {
            Log::Error(std::string("The share sheet could not be shown: ") + error.what());
            return eOutcome::Failed;
        }
    }
    // The clipboard holds one text, so a blank line parts the two: "Hi" and "Look" become "Hi", an
    // empty line, "Look".
    return Clipboard::SetText(inSubject + "\n\n" + inText) ? eOutcome::CopiedToClipboard : eOutcome::Failed;
}
