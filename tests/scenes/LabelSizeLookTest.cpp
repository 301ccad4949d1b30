#include "tests/game/screens/ScreensFixture.h"

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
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
using LookCase = std::tuple<eLanguage, std::string>;

// Every label of every screen, in the four languages: a label that shrinks to fit is drawn at no less than
// UIStyle::SMALLEST_TEXT_SHARE of its role's size (its box grows with its text instead), and at that size its
// text fits its box. A failure names the label, its screen and the language.
class LabelSizeLookTest : public ScreensTest, public ::testing::WithParamInterface<LookCase>
{
protected:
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
                const glm::vec2 box = label->GetGameObject().GetComponent<RectTransform>()->Size();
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
                    << where << ": " << text.x << " x " << text.y << " in a box of " << box.x << " x " << box.y;
            }
        }
        EXPECT_GT(measured, 10) << inState;
    }
};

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
    return LanguageNames::NameOf(std::get<0>(inInfo.param)) + std::get<1>(inInfo.param);
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelSizeLookTest,
                         ::testing::Combine(::testing::Values(eLanguage::English, eLanguage::Chinese,
                                                              eLanguage::Malay, eLanguage::Tamil),
                                            ::testing::Values(std::string("Splash"), std::string("Menu"))),
                         CaseName);
} // namespace
