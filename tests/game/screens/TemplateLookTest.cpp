/*
 * Renders the popup and the notifications offscreen at a given language and width, measures the
 * labels against their boxes and samples the captured frame for drawn pixels. The fixture sets the
 * language, builds both templates and runs a frame; the tests then put texts on show, wait for
 * them to appear, and call the checks. ExpectTextsFit walks an object's subtree in layout units,
 * while ExpectDrawn converts to output pixels first.
 */
#include "ScreensFixture.h"

#include "tests/engine/render/FrameProbe.h"

#include "engine/core/AssetStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/screens/NotificationManager.h"
#include "game/screens/NotificationMessage.h"
#include "game/screens/NotificationMessageDisplay.h"
#include "game/screens/PopupManager.h"
#include "scenes/templates/NotificationTemplate.h"
#include "scenes/templates/PopupTemplate.h"

#include <string>
#include <tuple>
#include <vector>

namespace
{
// Indexed by the value of eLanguage, so the order must match the enum. The names end up in test
// names and picture file names.
const char* const LANGUAGE_NAMES[] = {"English", "Chinese", "Malay", "Tamil"};

struct LookCase
{
    eLanguage Language;
    int Width;
};

// The popup and both notification lanes with the game's longest texts, in every language at the program's
// default size and at the reference size. The pictures are saved for a person to look at; the checks catch a
// text that does not fit its box (clipped or running out of it) and a screen left blank.
class TemplateLook : public ScreensTest, public ::testing::WithParamInterface<LookCase>
{
protected:
    // Derives a 9:16 portrait size: 540 gives 960 and 1080 gives 1920. Multiplying before dividing
    // matters, as 16 / 9 alone is 1 in integers.
    glm::ivec2 OutputSize() const override { return {GetParam().Width, GetParam().Width * 16 / 9}; }

    void SetUp() override
    {
        ScreensTest::SetUp();
        // Set before the templates are built, so their labels begin in the language under test.
        PlayerData::CurrentData.DisplayLanguage = GetParam().Language;
        TheScene().Instantiate(&PopupTemplate::Build);
        TheScene().Instantiate(&NotificationTemplate::Build);
        Frame();
    }

    static std::string Text(const char* inId)
    {
        return AssetStore::Get<SimpleLocalizedText>(inId).GetLocalizedString();
    }

    std::string PicturePath(const std::string& inWhat) const
    {
        // For the popup in English at width 540 the file is named "popup-English-540.png".
        return PictureFolder() + "/" + inWhat + "-" + LANGUAGE_NAMES[static_cast<int>(GetParam().Language)] +
               "-" + std::to_string(GetParam().Width) + ".png";
    }

    // Every label with text under the object fits its box at the size it is drawn at.
    void ExpectTextsFit(GameObject& inRoot)
    {
        int checked = 0;
        CheckLabels(inRoot, checked);
        // Demands at least two measured labels, so a hidden or empty subtree cannot pass without
        // anything having been checked.
        EXPECT_GE(checked, 2) << inRoot.Path();
    }
    void ExpectTextsFit(const std::string& inRoot) { ExpectTextsFit(*Object(inRoot)); }

    // The message of a lane on show now: active and not dismissed.
    GameObject* ShownMessage(const std::string& inRootName)
    {
        for (GameObject* child : Object("Notifications/Container")->Children())
        {
            const auto* display = child->GetComponent<NotificationMessageDisplay>();
            // A lane's old message can still be among the children under the same name while it
            // goes away, so the name alone does not identify the one on show.
            if (child->Name() == inRootName && child->ActiveSelf() && display != nullptr &&
                !display->Dismissed())
            {
                return child;
            }
        }
        ADD_FAILURE() << "no " << inRootName << " on show";
        // After recording the failure it still returns an object, so callers can dereference the
        // result.
        return Object("Notifications/Container");
    }

    void ExpectDrawn(const std::string& inPath)
    {
        const Rect bounds = Object(inPath)->GetComponent<RectTransform>()->CanvasBounds();
        const glm::vec2 low = TheRenderer().LogicalToOutput(bounds.Position());
        const glm::vec2 high = TheRenderer().LogicalToOutput({bounds.Right(), bounds.Bottom()});
        const FrameProbe frame(TheRenderer().CaptureFrame());
        const Rect pixels{low.x, low.y, high.x - low.x, high.y - low.y};
        // More than one percent of the area must differ from white: a box of 100 by 50 pixels
        // needs over 50 such pixels.
        EXPECT_GT(frame.CountDifferent(pixels, Rgba{255, 255, 255, 255}),
                  static_cast<int>(pixels.W * pixels.H * 0.01f))
            << inPath;
    }

private:
    void CheckLabels(GameObject& inObject, int& ioChecked)
    {
        // Leaves out the whole subtree, since nothing below an inactive object is drawn.
        if (!inObject.ActiveInHierarchy())
        {
            return;
        }
        if (auto* label = inObject.GetComponent<TextLabel>(); label != nullptr && !label->Text().empty())
        {
            const glm::vec2 box = inObject.GetComponent<RectTransform>()->Size();
            // Works on a copy, so the label keeps its own style while the text is measured at the
            // size fitted to the box.
            TextStyle style = label->Style;
            style.Size = label->FittedSize(TheRenderer(), box);
            // The box width is passed as the wrapping limit, so a long text grows in height and
            // shows up in the second check.
            const glm::vec2 measured = TheRenderer().MeasureText(label->Text(), style, box.x);
            EXPECT_LE(measured.x, box.x + 0.5f) << inObject.Path() << ": " << label->Text();
            EXPECT_LE(measured.y, box.y + 0.5f) << inObject.Path() << ": " << label->Text();
            ++ioChecked;
        }
        for (GameObject* child : inObject.Children())
        {
            CheckLabels(*child, ioChecked);
        }
    }
};

TEST_P(TemplateLook, ThePopupFitsTheLongestQuestion)
{
    PopupManager::PopupConfirmation(Text("Popup_ResetProfileTitle"), Text("Popup_ResetProfileDescription"),
                                    nullptr, nullptr);
    // Lets the popup finish fading in before it is measured and pictured.
    RunFor(0.6f);
    ExpectTextsFit("Popup/Popup Canvas/Panel/Content/Card");
    ExpectDrawn("Popup/Popup Canvas/Panel/Content/Card/Confirm");
    TheRenderer().SavePng(PicturePath("popup"));

    // The participant-ID question with its own button texts.
    PopupManager::PopupConfirmation(Text("Popup_ParticipantIDQuestionTitle"),
                                    Text("Popup_ParticipantIDQuestionBody"), nullptr, nullptr,
                                    AssetStore::Find<SimpleLocalizedText>("Popup_ParticipantIDYes"),
                                    AssetStore::Find<SimpleLocalizedText>("Popup_ParticipantIDNo"));
    ExpectTextsFit("Popup/Popup Canvas/Panel/Content/Card");
}

TEST_P(TemplateLook, BothLanesFitTheirLongestMessages)
{
    NotificationManager* manager = NotificationManager::Instance();
    ASSERT_NE(manager, nullptr);
    NotificationMessage& tutorial = AssetStore::Get<NotificationMessage>("MatchingTutorial");
    NotificationMessage& failed = AssetStore::Get<NotificationMessage>("DataFailed");
    // The second argument picks the lane: true shows a "Fullscreen Message", false a "Bar
    // Message".
    manager->EnqueueMessage(&tutorial, true, false);
    RunFor(0.6f);
    TheRenderer().SavePng(PicturePath("fullscreen"));
    manager->EnqueueMessage(&failed, false, false);
    RunFor(0.6f);
    ExpectTextsFit(*ShownMessage("Fullscreen Message"));
    ExpectTextsFit(*ShownMessage("Bar Message"));
    ExpectDrawn("Notifications/Container/Fullscreen Message/Got It");
    ExpectDrawn("Notifications/Container/Bar Message");
    TheRenderer().SavePng(PicturePath("messages"));

    for (const char* id : {"MemoryListTutorial", "ProgressReset", "ProfileReset"})
    {
        // These wait behind the tutorial that is already on show, since a lane shows its messages
        // one after another.
        manager->EnqueueMessage(&AssetStore::Get<NotificationMessage>(id), true, false);
    }
    for (const char* id : {"DataSent", "NotEnoughDiamonds"})
    {
        manager->EnqueueMessage(&AssetStore::Get<NotificationMessage>(id), false, false);
    }
    // Each shown message is checked once the one before it is gone.
    for (int shown = 0; shown < 3; ++shown)
    {
        // One message is on show and three wait, so three taps on the button bring up each waiting
        // one in turn and leave the last on show.
        Tap(CenterOf(ShownMessage("Fullscreen Message")->FindChild("Got It")));
        RunFor(0.3f);
        ExpectTextsFit(*ShownMessage("Fullscreen Message"));
    }
    for (int shown = 0; shown < 2; ++shown)
    {
        // A bar message has no button to aim at here and is dismissed by tapping it. With two
        // waiting behind the first, two taps reach the last.
        Tap(CenterOf(ShownMessage("Bar Message")));
        RunFor(0.3f);
        ExpectTextsFit(*ShownMessage("Bar Message"));
    }
}

// Names are put together from language and width, as in "Tamil1080", which keeps the eight cases
// distinct.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateLook,
    ::testing::Values(LookCase{eLanguage::English, 540}, LookCase{eLanguage::Chinese, 540},
                      LookCase{eLanguage::Malay, 540}, LookCase{eLanguage::Tamil, 540},
                      LookCase{eLanguage::English, 1080}, LookCase{eLanguage::Chinese, 1080},
                      LookCase{eLanguage::Malay, 1080}, LookCase{eLanguage::Tamil, 1080}),
    [](const auto& inInfo)
    {
        return std::string(LANGUAGE_NAMES[static_cast<int>(inInfo.param.Language)]) +
               std::to_string(inInfo.param.Width);
    });
} // namespace
