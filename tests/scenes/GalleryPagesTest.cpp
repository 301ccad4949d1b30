/*
 * Walks through the gallery pages in four display languages and checks that the visible texts fit
 * their boxes. The fixture builds the gallery in a headless engine; each test then sets the
 * language, shows one page after another, lets some frames pass and measures the labels from the
 * Gallery object down. A picture of each page is saved at the end of its turn.
 */
#include "GalleryFixture.h"

#include "tests/engine/render/FrameProbe.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/profile/PlayerData.h"
#include "scenes/gallery/GalleryPages.h"

#include <string>

namespace
{
struct LanguageCase
{
    // Used as the test's name suffix and in the picture's file name, so it must be unique and hold
    // only letters, digits or underscores.
    const char* Name;
    eLanguage Language;
};

// Every page of the gallery in every display language, after its displays have run a little: each label
// shows its whole text inside its box. The frames are saved for a person to look at.
class GalleryPagesTest : public GalleryTest, public ::testing::WithParamInterface<LanguageCase>
{
protected:
    // The position of a name is the index given to GalleryPages::Show, so the order must follow
    // the pages. The names themselves serve only for failure messages and file names.
    static constexpr const char* PAGES[] = {"Controls", "Popup", "Messages", "Bars", "Graph", "Timers"};

    // Goes down the tree from inObject and adds the labels it measured to ioChecked. An inactive
    // object ends the walk for its whole branch, so hidden pages are not measured. An object with
    // a non-empty label must also have a RectTransform.
    void ExpectTextsFit(GameObject& inObject, int& ioChecked)
    {
        if (!inObject.ActiveInHierarchy())
        {
            return;
        }
        if (auto* label = inObject.GetComponent<TextLabel>(); label != nullptr && !label->Text().empty())
        {
            const glm::vec2 box = inObject.GetComponent<RectTransform>()->Size();
            // A copy, so the fitted size is used for measuring without changing the label on
            // screen.
            TextStyle style = label->Style;
            style.Size = label->FittedSize(TheRenderer(), box);
            const glm::vec2 measured =
                TheRenderer().MeasureText(label->Text(), style, style.Wrap ? box.x : 0.0f);
            // Half a unit of slack absorbs small rounding differences in the measured size.
            EXPECT_LE(measured.x, box.x + 0.5f) << inObject.Path() << ": " << label->Text();
            EXPECT_LE(measured.y, box.y + 0.5f) << inObject.Path() << ": " << label->Text();
            ++ioChecked;
        }
        for (GameObject* child : inObject.Children())
        {
            ExpectTextsFit(*child, ioChecked);
        }
    }
};

TEST_P(GalleryPagesTest, EveryPageShowsItsTextsWhole)
{
    PlayerData::SetDisplayLanguage(GetParam().Language);
    GalleryPages* pages = TheScene().Find("Gallery")->GetComponent<GalleryPages>();
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < static_cast<int>(std::size(PAGES)); ++page)
    {
        SCOPED_TRACE(PAGES[page]);
        pages->Show(page);
        // 30 frames of 1/60 s let half a second pass before measuring.
        Frame(30);
        int checked = 0;
        ExpectTextsFit(*TheScene().Find("Gallery"), checked);
        // The header's title, its ten tabs and buttons, and the page's own texts.
        EXPECT_GT(checked, 14);
        TheRenderer().SavePng(PictureFolder() + "/gallery_" + PAGES[page] + "_" + GetParam().Name + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GalleryPagesTest,
                         ::testing::Values(LanguageCase{"English", eLanguage::English},
                                           LanguageCase{"Chinese", eLanguage::Chinese},
                                           LanguageCase{"Malay", eLanguage::Malay},
                                           LanguageCase{"Tamil", eLanguage::Tamil}),
                         [](const ::testing::TestParamInfo<LanguageCase>& inInfo)
                         { return inInfo.param.Name; });
} // namespace
