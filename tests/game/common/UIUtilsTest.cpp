#include "tests/engine/core/EngineTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/common/UIUtils.h"

#include <glm/geometric.hpp>
#include <string>
#include <vector>

namespace
{
class Host : public Component
{
};

class UIUtilsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        _host = TheScene().CreateObject("Host")->AddComponent<Host>();
        GameObject* element = TheScene().CreateObject("Element");
        _rect = element->AddComponent<RectTransform>();
        _label = element->AddComponent<TextLabel>();
    }

    // The label's text after each frame of inFrame seconds, with the real time reached.
    std::vector<std::pair<double, std::string>> Type(const std::string& inSentence, float inFrame,
                                                     int inFrames)
    {
        std::vector<std::pair<double, std::string>> texts;
        _routine = _host->StartRoutine(UIUtils::AnimateSentence(_label, inSentence));
        texts.emplace_back(Time::UnscaledTimeSinceStart(), _label->Text());
        for (int i = 0; i < inFrames; ++i)
        {
            HeadlessDriver::Step(inFrame);
            texts.emplace_back(Time::UnscaledTimeSinceStart(), _label->Text());
        }
        return texts;
    }

    // The first real time at which the label read inText.
    static double FirstShown(const std::vector<std::pair<double, std::string>>& inTexts,
                             const std::string& inText)
    {
        for (const auto& [time, text] : inTexts)
        {
            if (text == inText)
            {
                return time;
            }
        }
        return -1.0;
    }

    Host* _host = nullptr;
    RectTransform* _rect = nullptr;
    TextLabel* _label = nullptr;
    RoutineHandle _routine;
};

TEST_F(UIUtilsTest, TheTypewriterAddsACharacterEveryTickOfRealTime)
{
    Time::SetTimeScale(0.0f);
    _label->SetText("old text");
    // Short frames keep the times a routine resumes at close to the times it asked for.
    constexpr float frame = 0.001f;
    const auto texts = Type("Word", frame, 90);
    EXPECT_EQ(texts.front().second, "W");
    EXPECT_NEAR(FirstShown(texts, "Wo"), 0.025, 0.002);
    EXPECT_NEAR(FirstShown(texts, "Wor"), 0.05, 0.002);
    EXPECT_NEAR(FirstShown(texts, "Word"), 0.075, 0.002);
    // It ends with the wait after the last character.
    ASSERT_TRUE(_host->IsRoutineRunning(_routine));
    while (_host->IsRoutineRunning(_routine) && Time::UnscaledTimeSinceStart() < 1.0)
    {
        HeadlessDriver::Step(frame);
    }
    EXPECT_NEAR(Time::UnscaledTimeSinceStart(), 0.1, 0.002);
    EXPECT_EQ(_label->Text(), "Word");
}

TEST_F(UIUtilsTest, TheTypewriterKeepsItsPaceWhenFramesAreLongerThanATick)
{
    // At 60 frames a second a frame is two thirds of a tick longer than a tick: each character still shows
    // at the first frame after its own time, so 40 characters take one second, not one frame each or more.
    constexpr float frame = 1.0f / 60.0f;
    const std::string sentence(40, 'a');
    const auto texts = Type(sentence, frame, 90);
    for (const std::size_t length : {2u, 10u, 25u, 40u})
    {
        const double due = static_cast<double>(length - 1) * 0.025;
        const double shown = FirstShown(texts, sentence.substr(0, length));
        EXPECT_GE(shown, due - 1e-6) << length;
        EXPECT_LT(shown, due + frame + 1e-6) << length;
    }
}

TEST_F(UIUtilsTest, TheTypewriterEndsAtOnceOnAnEmptySentence)
{
    _label->SetText("old text");
    _routine = _host->StartRoutine(UIUtils::AnimateSentence(_label, ""));
    EXPECT_EQ(_label->Text(), "");
    EXPECT_FALSE(_host->IsRoutineRunning(_routine));
}

TEST_F(UIUtilsTest, TheTypewriterNeverShowsHalfACharacter)
{
    // Tamil, Chinese and an emoji that takes two 16-bit halves and so two ticks.
    const std::string sentence = "\xE0\xAE\xA4\xE5\xAD\x97\xF0\x9F\x8D\x8E!";
    const auto texts = Type(sentence, 0.025f, 8);
    std::vector<std::string> shown;
    for (const auto& [time, text] : texts)
    {
        if (shown.empty() || shown.back() != text)
        {
            shown.push_back(text);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"\xE0\xAE\xA4", "\xE0\xAE\xA4\xE5\xAD\x97",
                                               "\xE0\xAE\xA4\xE5\xAD\x97\xF0\x9F\x8D\x8E", sentence}));
    EXPECT_NEAR(FirstShown(texts, sentence), 0.1, 0.026);
}

TEST_F(UIUtilsTest, TheTypewriterStopsWhenItsLabelIsDestroyed)
{
    _routine = _host->StartRoutine(UIUtils::AnimateSentence(_label, "A long sentence"));
    TheScene().Destroy(&_label->GetGameObject());
    HeadlessDriver::RunFor(0.5f);
    EXPECT_FALSE(_host->IsRoutineRunning(_routine));
}

TEST_F(UIUtilsTest, ASmoothMoveWithinTheThresholdEndsWithoutMoving)
{
    _rect->AnchoredPosition = {100.0f, 100.0f};
    HeadlessDriver::Step(1.0f / 60.0f);
    _routine = _host->StartRoutine(UIUtils::LerpPosition(_rect, {104.0f, 100.0f}, 5.0f));
    EXPECT_FALSE(_host->IsRoutineRunning(_routine));
    EXPECT_EQ(_rect->AnchoredPosition, glm::vec2(100.0f, 100.0f));
}

TEST_F(UIUtilsTest, ASmoothMoveCoversAShareOfTheRestEachFrameOnRealTimeAndStopsShort)
{
    Time::SetTimeScale(0.0f);
    _rect->AnchoredPosition = {0.0f, 0.0f};
    const glm::vec2 target{120.0f, -240.0f};
    HeadlessDriver::Step(1.0f / 60.0f);
    _routine = _host->StartRoutine(UIUtils::LerpPosition(_rect, target, 5.0f));
    // The first step uses the frame it starts in: one twelfth at 60 frames a second.
    EXPECT_NEAR(_rect->AnchoredPosition.x, 10.0f, 1e-3f);
    EXPECT_NEAR(_rect->AnchoredPosition.y, -20.0f, 1e-3f);
    HeadlessDriver::Step(1.0f / 60.0f);
    EXPECT_NEAR(_rect->AnchoredPosition.x, 10.0f + 110.0f / 12.0f, 1e-3f);

    HeadlessDriver::RunFor(3.0f);
    EXPECT_FALSE(_host->IsRoutineRunning(_routine));
    const float left = glm::distance(_rect->AnchoredPosition, target);
    EXPECT_LE(left, 5.0f);
    EXPECT_GT(left, 4.0f) << "it stops at the first frame within the threshold, not on the target";
}

TEST_F(UIUtilsTest, ASmoothScalingWatchesTheHorizontalScaleAndFlattensDepth)
{
    GameObject& object = _rect->GetGameObject();
    object.LocalScale = {1.0f, 1.0f, 1.0f};
    HeadlessDriver::Step(0.1f);
    // A target whose width is already met ends at once, however far the height is.
    _routine = _host->StartRoutine(UIUtils::LerpScale(_rect, {1.01f, 3.0f}, 5.0f));
    EXPECT_FALSE(_host->IsRoutineRunning(_routine));
    EXPECT_EQ(object.LocalScale, glm::vec3(1.0f, 1.0f, 1.0f));

    _routine = _host->StartRoutine(UIUtils::LerpScale(_rect, {2.0f, 3.0f}, 5.0f));
    EXPECT_NEAR(object.LocalScale.x, 1.5f, 1e-5f);
    EXPECT_NEAR(object.LocalScale.y, 2.0f, 1e-5f);
    EXPECT_EQ(object.LocalScale.z, 0.0f);
    HeadlessDriver::RunFor(3.0f, 10);
    EXPECT_FALSE(_host->IsRoutineRunning(_routine));
    EXPECT_LE(std::abs(object.LocalScale.x - 2.0f), 0.02f);
}

TEST_F(UIUtilsTest, ASmoothMoveEndsWhenItsElementIsDestroyed)
{
    _rect->AnchoredPosition = {0.0f, 0.0f};
    _routine = _host->StartRoutine(UIUtils::LerpPosition(_rect, {500.0f, 0.0f}, 1.0f));
    TheScene().Destroy(&_rect->GetGameObject());
    HeadlessDriver::RunFor(0.5f);
    EXPECT_FALSE(_host->IsRoutineRunning(_routine));
}
} // namespace
