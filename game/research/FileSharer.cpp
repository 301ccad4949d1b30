/*
 * Builds an Android share intent by calling Java through the bridge and starts it on the current
 * activity. One address per file is gathered in a Java list, which goes into the intent together
 * with the recipients and texts. The intent has to be complete before startActivity, which comes
 * last. Java references are held in JavaLocal objects, so they are released when their scope ends,
 * also when a call throws.
 */
#include "FileSharer.h"

#include "SystemUtils.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "game/common/Constants.h"

namespace
{
// Types in the JVM's notation. OnIntent joins them into a method signature: for setAction that is
// "(Ljava/lang/String;)Landroid/content/Intent;". A signature that differs from the Java method's
// finds no method.
constexpr const char* STRING = "Ljava/lang/String;";
const std::string INTENT_RESULT = "Landroid/content/Intent;";

// The Intent methods used here all return the intent itself: a new reference, released at once.
void OnIntent(JavaBridge& inBridge, JavaRef inIntent, const std::string& inMethod,
              const std::string& inParameters, const std::vector<JavaValue>& inArguments)
{
    const JavaLocal self(inBridge,
                         std::get<JavaRef>(inBridge.CallMethod(
                             inIntent, inMethod, "(" + inParameters + ")" + INTENT_RESULT, inArguments)));
}

// Returns a bare reference that the caller has to release; the callers here wrap it in a
// JavaLocal.
JavaRef StaticText(JavaBridge& inBridge, JavaRef inClass, const char* inField)
{
    return inBridge.GetStaticObjectField(inClass, inField, STRING);
}
} // namespace

bool FileSharer::IsURIDepreciated()
{
    // Level 23 still gives false, level 24 is the first to give true.
    return SystemUtils::GetAndroidSDKLevel() > 23;
}

// The vectors are taken by value because the routine suspends before it uses them; references
// could outlive the caller's lists.
Routine FileSharer::ShareJSONFile(std::vector<std::string> inFileName, std::vector<std::string> inRecipients)
{
    co_await EndOfFrame{};
    JavaBridge* found = JavaBridge::Current();
    if (found == nullptr)
    {
        Log::Info("Sharing record files needs Android's share request; there is nothing to call on " +
                  Application::Platform());
        co_return;
    }
    JavaBridge& bridge = *found;
    const JavaLocal activity(bridge, bridge.CurrentActivity());
    const JavaLocal intentClass(bridge, bridge.FindClass("android/content/Intent"));
    const JavaLocal intent(bridge, bridge.NewObject(intentClass, "()V"));
    {
        const JavaLocal action(bridge, StaticText(bridge, intentClass, "ACTION_SEND_MULTIPLE"));
        OnIntent(bridge, intent, "setAction", STRING, {action.Get()});
    }
    OnIntent(bridge, intent, "setType", STRING, {std::string("application/*")});
    const JavaLocal listClass(bridge, bridge.FindClass("java/util/ArrayList"));
    const JavaLocal addresses(bridge, bridge.NewObject(listClass, "()V"));
    const bool throughProvider = IsURIDepreciated();
    if (throughProvider)
    {
        // The receiving app has no right of its own to a content address, so the intent has to
        // carry the read grant. Plain file addresses need none.
        for (const char* flag : {"FLAG_ACTIVITY_NEW_TASK", "FLAG_GRANT_READ_URI_PERMISSION"})
        {
            OnIntent(bridge, intent, "addFlags", "I", {bridge.GetStaticIntField(intentClass, flag)});
        }
    }
    const JavaLocal fileClass(bridge, bridge.FindClass("java/io/File"));
    for (const std::string& name : inFileName)
    {
        // A Java File is only a path, so making one does not open the file or need it to exist.
        const JavaLocal file(
            bridge, bridge.NewObject(fileClass, "(Ljava/lang/String;)V", {Constants::FILE_PATH() + name}));
        JavaRef address;
        if (throughProvider)
        {
            const JavaLocal context(bridge,
                                    std::get<JavaRef>(bridge.CallMethod(activity, "getApplicationContext",
                                                                        "()Landroid/content/Context;")));
            const JavaLocal packageName(bridge, std::get<JavaRef>(bridge.CallMethod(context, "getPackageName",
                                                                                    "()Ljava/lang/String;")));
            // Has to equal the authority declared for the provider in the app's manifest: package
            // "a.b" gives "a.b.fileprovider". getUriForFile throws for an unknown authority and
            // for a file outside the provider's configured paths.
            const std::string authority = bridge.StringOf(packageName) + ".fileprovider";
            const JavaLocal provider(bridge, bridge.FindClass("android/support/v4/content/FileProvider"));
            address = std::get<JavaRef>(bridge.CallStaticMethod(
                provider, "getUriForFile",
                "(Landroid/content/Context;Ljava/lang/String;Ljava/io/File;)Landroid/net/Uri;",
                {context.Get(), authority, file.Get()}));
        }
        else
        {
            const JavaLocal uriClass(bridge, bridge.FindClass("android/net/Uri"));
            address = std::get<JavaRef>(bridge.CallStaticMethod(
                uriClass, "fromFile", "(Ljava/io/File;)Landroid/net/Uri;", {file.Get()}));
        }
        // The list keeps its own reference to the address, so the local one can go at the end of
        // each turn and a long file list does not pile up local references.
        const JavaLocal kept(bridge, address);
        bridge.CallMethod(addresses, "add", "(Ljava/lang/Object;)Z", {kept.Get()});
    }
    const std::vector<std::pair<const char*, JavaValue>> extras = {
        {"EXTRA_EMAIL", inRecipients},
        {"EXTRA_SUBJECT", std::string(SHARE_TITLE)},
        {"EXTRA_TITLE", std::string(SHARE_TITLE)},
        {"EXTRA_TEXT", std::string(SHARE_BODY)}};
    for (const auto& [extra, value] : extras)
    {
        const JavaLocal key(bridge, StaticText(bridge, intentClass, extra));
        // Java has a separate putExtra for each value type, and the signature picks it: the
        // recipients are a text array, the other three extras single texts.
        const bool isArray = std::holds_alternative<std::vector<std::string>>(value);
        OnIntent(bridge, intent, "putExtra", std::string(STRING) + (isArray ? "[Ljava/lang/String;" : STRING),
                 {key.Get(), value});
    }
    {
        const JavaLocal stream(bridge, StaticText(bridge, intentClass, "EXTRA_STREAM"));
        // ACTION_SEND_MULTIPLE expects its attachments as a list under EXTRA_STREAM, even when
        // there is only one.
        OnIntent(bridge, intent, "putParcelableArrayListExtra", std::string(STRING) + "Ljava/util/ArrayList;",
                 {stream.Get(), addresses.Get()});
    }
    bridge.CallMethod(activity, "startActivity", "(Landroid/content/Intent;)V", {intent.Get()});
}
