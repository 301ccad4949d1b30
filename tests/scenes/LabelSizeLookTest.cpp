#include "tests/game/screens/ScreensFixture.h"

#include "tests/engine/render/FrameProbe.h"

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIStyle.h"
#include "game/displays/RoundResultDisplay.h"
#include "game/localization/LanguageNames.h"
#include "game/profile/PlayerData.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/splash/SplashScene.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using Build = std::function<void(Scene&)>;
// The output a case is drawn at: the reference's 9:16 (small, for speed), and a 20:9 phone at its own pixels.
struct ScreenShape
{
    const char* Name;
    glm::ivec2 Output;
};
const ScreenShape REFERENCE_SHAPE{"", {270, 480}};
const ScreenShape TALL_PHONE{"TallPhone", {1080, 2400}};
using LookCase = std::tuple<eLanguage, std::string, ScreenShape>;

// Every label of every screen, in the four languages: a label that shrinks to fit is drawn at no less than
// UIStyle::SMALLEST_TEXT_SHARE of its role's size (its box grows with its text instead), and at that size its
// text fits its box; on a tall phone the frame has no bars and every label lies between the insets kept
// free for a notch and a gesture bar. A failure names the label, its screen and the language.
class LabelSizeLookTest : public ScreensTest, public ::testing::WithParamInterface<LookCase>
{
protected:
    glm::ivec2 OutputSize() const override { return std::get<2>(GetParam()).Output; }

    void BuildScene()
    {
        if (std::get<1>(GetParam()) == "Splash")
        {
            SplashScene::Build(TheScene());
        }
        else
        {
            MenuScene::Build(TheScene());
        }
        RunFor(1.0f);
        PlayerData::SetDisplayLanguage(std::get<0>(GetParam()));
        Frame(2);
    }

    // "Menu/Panels/Score/Card/Stat1/Value" is on the screen "Score"; other roots name their screen by their
    // first child ("Splash/Panels/Tasks/..." is "Tasks").
    static std::string ScreenOf(const GameObject& inLabel)
    {
        std::vector<const GameObject*> path;
        for (const GameObject* at = &inLabel; at != nullptr; at = at->Parent())
        {
            path.insert(path.begin(), at);
        }
        const std::size_t index = path.size() > 2 && path[1]->Name() == "Panels" ? 2 : 1;
        return index < path.size() ? path[index]->Name() : path.front()->Name();
    }

    static std::vector<TextLabel*> LabelsUnder(GameObject& inObject)
    {
        std::vector<TextLabel*> labels;
        std::function<void(GameObject&)> walk = [&labels, &walk](GameObject& ioObject)
        {
            if (TextLabel* label = ioObject.GetComponent<TextLabel>())
            {
                labels.push_back(label);
            }
            for (GameObject* child : ioObject.Children())
            {
                walk(*child);
            }
        };
        walk(inObject);
        return labels;
    }

    static std::string PathOf(const GameObject& inLabel)
    {
        std::string path = inLabel.Name();
        for (const GameObject* at = inLabel.Parent(); at != nullptr; at = at->Parent())
        {
            path = at->Name() + "/" + path;
        }
        return path;
    }

    void ExpectEveryLabelAtItsSize(const std::string& inState)
    {
        Frame();
        const std::string language = LanguageNames::NameOf(std::get<0>(GetParam()));
        int measured = 0;
        for (GameObject* root : TheScene().Roots())
        {
            if (root->GetComponent<::Canvas>() == nullptr)
            {
                continue;
            }
            for (TextLabel* label : LabelsUnder(*root))
            {
                if (label->Text().empty() || !label->ShrinkToFit)
                {
                    continue;
                }
                const RectTransform* transform = label->GetGameObject().GetComponent<RectTransform>();
                const glm::vec2 box = transform->Size();
                if (box.x <= 0.0f || box.y <= 0.0f)
                {
                    continue;
                }
                ++measured;
                TextStyle style = label->Style;
                style.Size = label->FittedSize(TheRenderer(), box);
                const std::string where = "label " + PathOf(label->GetGameObject()) + " (\"" + label->Text() +
                                          "\") on screen " + ScreenOf(label->GetGameObject()) + " " + inState +
                                          " in " + language;
                EXPECT_GE(style.Size, label->Style.Size * UIStyle::SMALLEST_TEXT_SHARE - 0.01f)
                    << where << ": drawn at " << style.Size << " of its " << label->Style.Size;
                const glm::vec2 text = TheRenderer().MeasureText(label->Text(), style, style.Wrap ? box.x : 0.0f);
                EXPECT_TRUE(text.x <= box.x + 1.0f && text.y <= box.y + 1.0f)
                    << where << ": " << text.x << " x " << text.y << " in a box of " << box.x << " x "
                    << box.y;
                ExpectInsideTheSafeArea(*root->GetComponent<::Canvas>(), VisibleBounds(label->GetGameObject()),
                                        where);
            }
        }
        EXPECT_GT(measured, 10) << inState;
    }

    // A label in a scroll view may lie anywhere in its content: what shows of it is its viewport.
    static Rect VisibleBounds(const GameObject& inLabel)
    {
        for (const GameObject* at = inLabel.Parent(); at != nullptr; at = at->Parent())
        {
            if (at->GetComponent<RectMask>() != nullptr)
            {
                return at->GetComponent<RectTransform>()->CanvasBounds();
            }
        }
        return inLabel.GetComponent<RectTransform>()->CanvasBounds();
    }

    static void ExpectInsideTheSafeArea(const ::Canvas& inCanvas, const Rect& inBounds,
                                        const std::string& inWhere)
    {
        const float top = inCanvas.SafeInsets.x;
        const float bottom = inCanvas.Size.y - inCanvas.SafeInsets.y;
        EXPECT_TRUE(inBounds.Y >= top - 1.0f && inBounds.Bottom() <= bottom + 1.0f && inBounds.X >= -1.0f &&
                    inBounds.Right() <= inCanvas.Size.x + 1.0f)
            << inWhere << ": at y " << inBounds.Y << " to " << inBounds.Bottom() << ", x " << inBounds.X
            << " to " << inBounds.Right() << ", outside the safe area from " << top << " to " << bottom;
    }
};

TEST_P(LabelSizeLookTest, TheFrameFillsTheScreenWithoutBars)
{
    BuildScene();
    const glm::ivec2 output = OutputSize();
    const Rect viewport = TheRenderer().Viewport();
    EXPECT_EQ(viewport, (Rect{0.0f, 0.0f, static_cast<float>(output.x), static_cast<float>(output.y)}));
    EXPECT_NEAR(TheRenderer().LogicalSize().y / TheRenderer().LogicalSize().x,
                static_cast<float>(output.y) / static_cast<float>(output.x), 1e-3f);
    // The rows at the very top and bottom are the screen's own (the header's colour, the background or a
    // bar), never a letterbox's black.
    FrameProbe frame(TheRenderer().CaptureFrame());
    for (const int y : {0, output.y - 1})
    {
        for (const int x : {2, output.x / 2, output.x - 3})
        {
            const Rgba pixel = frame.At(x, y);
            EXPECT_GT(pixel.R + pixel.G + pixel.B, 120) << "black at " << x << ", " << y;
        }
    }
}

TEST_P(LabelSizeLookTest, EveryLabelIsDrawnNearItsRolesSizeAndFitsItsBox)
{
    BuildScene();
    ExpectEveryLabelAtItsSize("at rest");
    if (std::get<1>(GetParam()) != "Menu")
    {
        return;
    }
    // The score panel's figures as each task writes them.
    auto* result = TheScene().Find("Menu/Panels/Score/Card")->GetComponent<RoundResultDisplay>();
    ASSERT_NE(result, nullptr);
    result->ShowMemoryList(12, 16, 3, 14.5f, true);
    ExpectEveryLabelAtItsSize("after a list");
    result->ShowMatching(75.0f, 12, 8);
    ExpectEveryLabelAtItsSize("after a board");
}

std::string CaseName(const ::testing::TestParamInfo<LookCase>& inInfo)
{
    return LanguageNames::NameOf(std::get<0>(inInfo.param)) + std::get<1>(inInfo.param) +
           std::get<2>(inInfo.param).Name;
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelSizeLookTest,
                         ::testing::Combine(::testing::Values(eLanguage::English, eLanguage::Chinese,
                                                              eLanguage::Malay, eLanguage::Tamil),
                                            ::testing::Values(std::string("Splash"), std::string("Menu")),
                                            ::testing::Values(REFERENCE_SHAPE, TALL_PHONE)),
                         CaseName);
} // namespace
