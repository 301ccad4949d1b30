/*
 * Checks the three ways a share can end: the chooser is shown, the Java call fails, or the text is
 * copied. A FakeJavaBridge that is alive sends ShareSheet down the Android path; with none
 * installed, the clipboard is used.
 */
#include "FakeJavaBridge.h"

#include "engine/core/LogCapture.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/ShareSheet.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(ShareSheetTest, OnAndroidTheTextGoesThroughTheSystemChooser)
{
    FakeJavaBridge bridge;
    EXPECT_EQ(ShareSheet::Share("Title", "Body"), ShareSheet::eOutcome::Shown);
    // The whole list is compared, so an added, missing or reordered Java call fails the test.
    EXPECT_EQ(
        bridge.Calls,
        (std::vector<std::string>{
            "CurrentActivity", "FindClass android/content/Intent", "NewObject android/content/Intent ()V()",
            "GetStaticObjectField Intent.ACTION_SEND", "Intent.setAction(Intent.ACTION_SEND)",
            "Intent.setType(\"text/plain\")", "GetStaticObjectField Intent.EXTRA_SUBJECT",
            "Intent.putExtra(Intent.EXTRA_SUBJECT, \"Title\")", "GetStaticObjectField Intent.EXTRA_TEXT",
            "Intent.putExtra(Intent.EXTRA_TEXT, \"Body\")", "Intent::createChooser(Intent, \"Title\")",
            "activity.startActivity(createChooser)"}));
    EXPECT_EQ(bridge.Live(), 0u) << "every reference is released";
}

TEST(ShareSheetTest, AFailingJavaCallIsLoggedAndReleasesWhatItHeld)
{
    FakeJavaBridge bridge;
    // startActivity is the last call, so the intent and the chooser have already been made when it
    // throws.
    bridge.Failing = {"startActivity"};
    LogCapture log;
    EXPECT_EQ(ShareSheet::Share("Title", "Body"), ShareSheet::eOutcome::Failed);
    EXPECT_TRUE(log.ContainsSubstring("The share sheet could not be shown"));
    EXPECT_EQ(bridge.Live(), 0u);
}

TEST(ShareSheetTest, WithoutAShareSheetTheTextGoesOnTheClipboard)
{
    // SDL's clipboard belongs to its video subsystem, which must be running first.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_EQ(ShareSheet::Share("Title", "Body"), ShareSheet::eOutcome::CopiedToClipboard);
    // Title and body are joined with an empty line between them.
    EXPECT_EQ(Clipboard::GetText(), "Title\n\nBody");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
