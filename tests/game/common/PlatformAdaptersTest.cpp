/*
 * Checks the components that adapt the game to the device: the resolution scaler, the badge chosen
 * by platform and the button that opens a link. Each scene test builds its objects in one batch,
 * steps a frame so that they take effect, then reads the state of Application or invokes a click.
 * The fixture replaces the URL opener with one that records each link, so no browser starts, and
 * captures the log for the errors and warnings expected. Application is shared by all tests and is
 * therefore reset around each of them.
 */
#include "tests/engine/ui/UITestFixture.h"

#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/common/PlatformIcon.h"
#include "game/common/PlatformSpecificIcon.h"
#include "game/common/ResolutionScaler.h"
#include "game/common/URLButton.h"

#include <string>
#include <vector>

class PlatformAdaptersTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        Application::Reset();
        Application::SetURLOpener(
            [this](const std::string& inUrl)
            {
                _opened.push_back(inUrl);
                // Reports success to the caller, as if the link had been opened.
                return true;
            });
    }

    void TearDown() override
    {
        // The opener holds a pointer to this fixture, so Application is reset before the fixture
        // goes away.
        Application::Reset();
        UITest::TearDown();
    }

    std::vector<std::string> _opened;
    // Constructed with the fixture, so it already listens when SetUp runs.
    LogCapture _log;
};

TEST_F(PlatformAdaptersTest, TheScalerAsksForItsShareOfTheScreenCutToWholePixels)
{
    struct Case
    {
        float Scaling;
        int Width, Height;
        int ExpectedWidth, ExpectedHeight;
        bool Reported;
    };
    // Fractions are cut, not rounded: 0.75 of 1081 is 810.75 and becomes 810. A share above 1 is
    // reported but still applied, so 1.5 turns 1080 x 1920 into 1620 x 2880.
    for (const Case& c : std::vector<Case>{{0.5f, 1080, 2160, 540, 1080, false},
                                           {0.75f, 1081, 1920, 810, 1440, false},
                                           {1.0f, 720, 1280, 720, 1280, false},
                                           {1.5f, 1080, 1920, 1620, 2880, true}})
    {
        SCOPED_TRACE(c.Scaling);
        // The previous case changed the resolution and may have logged the error, so both are
        // cleared before the next one.
        Application::Reset();
        _log.Clear();
        Application::SetHeadlessScreen(c.Width, c.Height);
        TheScene().BeginBuild();
        auto* scaler = TheScene().CreateObject("Scaler")->AddComponent<ResolutionScaler>();
        scaler->SetResolutionScaling(c.Scaling);
        TheScene().EndBuild();
        Frame();
        EXPECT_EQ(Application::Resolution(), glm::ivec2(c.ExpectedWidth, c.ExpectedHeight));
        // The scaler remembers the width from before its own change, not the reduced one.
        EXPECT_EQ(scaler->OriginalScreenWidth(), c.Width);
        EXPECT_EQ(_log.Contains(eLogLevel::Error, "Resolution scaling must be between 0 and 1!"), c.Reported);
    }
}

// A share of 0 or less would ask for no pixels: it is reported and the resolution stays.
TEST_F(PlatformAdaptersTest, AScalingOfZeroOrLessLeavesTheResolutionAlone)
{
    // 0.0001 is above zero but still counts: 1080 and 1920 shrink to 0.108 and 0.192, which cut
    // down to no pixels at all.
    for (float scaling : {0.0f, -0.5f, 0.0001f})
    {
        SCOPED_TRACE(scaling);
        Application::Reset();
        _log.Clear();
        Application::SetHeadlessScreen(1080, 1920);
        TheScene().BeginBuild();
        TheScene().CreateObject("Scaler")->AddComponent<ResolutionScaler>()->SetResolutionScaling(scaling);
        TheScene().EndBuild();
        Frame();
        EXPECT_EQ(Application::Resolution(), glm::ivec2(1080, 1920));
        EXPECT_EQ(Application::RenderScale(), 1.0f);
        EXPECT_TRUE(_log.ContainsSubstring("the resolution stays as it is"));
    }
}

TEST(PlatformIconChoiceTest, TheFirstBadgeOfThePlatformWinsAndTheDefaultCoversTheRest)
{
    PlatformIcon android;
    android.Platform = "Android";
    PlatformIcon secondAndroid;
    secondAndroid.Platform = "Android";
    PlatformIcon iphone;
    iphone.Platform = "iOS";
    PlatformIcon fallback;
    const std::vector<const PlatformIcon*> icons = {&android, &iphone, &secondAndroid};
    // Two badges name this platform and the results are compared by address, so returning the
    // later one would fail.
    EXPECT_EQ(PlatformSpecificIcon::ChooseIcon(icons, &fallback, "Android"), &android);
    EXPECT_EQ(PlatformSpecificIcon::ChooseIcon(icons, &fallback, "iOS"), &iphone);
    for (const char* other : {"Linux", "Windows", "Mac OS X"})
    {
        EXPECT_EQ(PlatformSpecificIcon::ChooseIcon(icons, &fallback, other), &fallback) << other;
    }
}

TEST_F(PlatformAdaptersTest, TheBadgeOfTheRunningPlatformShowsItsLookAndOpensItsLink)
{
    PlatformIcon here;
    // Taken from the machine that runs the test, so a badge matches wherever that is.
    here.Platform = Application::Platform();
    here.Sprite = "🐧";
    here.BackgroundColor = Color::FromBytes(250, 196, 50);
    here.URL = "https://example.org/here";
    PlatformIcon other;
    other.Platform = "Nowhere";
    PlatformIcon fallback;
    // Given a link of its own, so a wrong choice of the default would show up in the recorded
    // links.
    fallback.URL = "https://example.org/default";

    TheScene().BeginBuild();
    Button* button = UIBuilder::CreateButton(Canvas(), "Badge", "");
    TextLabel* icon = UIBuilder::CreateLabel(button->GetGameObject(), "Icon", "");
    auto* badge = button->GetGameObject().AddComponent<PlatformSpecificIcon>();
    // The badge that matches comes second, so picking by position instead of by platform would
    // fail.
    badge->SetIcons(&fallback, {&other, &here});
    badge->SetBackgroundImage(button->GetGameObject().GetComponent<Image>());
    // The icon is a text label, and the badge's Sprite string is shown as its text.
    badge->SetIconImage(icon);
    badge->SetButton(button);
    TheScene().EndBuild();
    Frame();

    EXPECT_EQ(badge->CurrentPlatformIcon(), &here);
    EXPECT_EQ(icon->Text(), "🐧");
    EXPECT_EQ(button->GetGameObject().GetComponent<Image>()->GetColor(), here.BackgroundColor);
    button->OnClick.Invoke();
    EXPECT_EQ(_opened, std::vector<std::string>{"https://example.org/here"});
}

// With neither a list nor a default there is no badge to choose, so the click has to cope with a
// null one. The two image references are also left unset and must each be reported.
TEST_F(PlatformAdaptersTest, WithoutBadgesNothingIsShownAndATapDoesNothing)
{
    TheScene().BeginBuild();
    Button* button = UIBuilder::CreateButton(Canvas(), "Badge", "");
    auto* badge = button->GetGameObject().AddComponent<PlatformSpecificIcon>();
    badge->SetButton(button);
    TheScene().EndBuild();
    Frame();
    button->OnClick.Invoke();
    EXPECT_EQ(badge->CurrentPlatformIcon(), nullptr);
    EXPECT_TRUE(_opened.empty());
    EXPECT_TRUE(_log.Contains(eLogLevel::Error, "_backgroundImage is not assigned!"));
    EXPECT_TRUE(_log.Contains(eLogLevel::Error, "_iconImage is not assigned!"));
}

TEST_F(PlatformAdaptersTest, ALinkButtonOpensItsLink)
{
    TheScene().BeginBuild();
    Button* button = UIBuilder::CreateButton(Canvas(), "Study", "About the study");
    button->GetGameObject().AddComponent<URLButton>()->SetURL("https://example.org/study");
    TheScene().EndBuild();
    Frame();
    button->OnClick.Invoke();
    EXPECT_EQ(_opened, std::vector<std::string>{"https://example.org/study"});
}

TEST_F(PlatformAdaptersTest, ALinkButtonOpensOnlyWebLinksAndLogsTheOthers)
{
    const struct
    {
        const char* Url;
        bool Opened;
    } cases[] = {
        {"https://example.org/study", true},
        {"HTTPS://Example.org/Study?lang=ms#consent", true},
        {"https://example.org:8443/study", true},
        {"http://localhost:8080/study", true},
        {"http://127.0.0.1/study", true},
        {"http://192.168.1.20/study", true},
        {"http://10.0.0.5", true},
        {"http://172.20.3.4/study", true},
        {"http://[::1]:8080/", true},
        {"http://labserver.local/study", true},
        {"javascript:alert(document.cookie)", false},
        {"JavaScript:alert(1)", false},
        {" javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"http://example.org/study", false},
        {"http://127.0.0.1@example.org/", false},
        {"http://172.32.0.1/", false},
        {"http://192.168.1.300/", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nfile:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [url, opened] : cases)
    {
        // Emptied for each case, so that the count and the warning below belong to this link
        // alone.
        _opened.clear();
        _log.Clear();
        TheScene().BeginBuild();
        Button* button = UIBuilder::CreateButton(Canvas(), "Study", "About the study");
        button->GetGameObject().AddComponent<URLButton>()->SetURL(url);
        TheScene().EndBuild();
        Frame();
        button->OnClick.Invoke();
        EXPECT_EQ(_opened.size(), opened ? 1u : 0u) << url;
        // Exactly one of the two happens: the link is opened without this warning, or it is
        // refused and the warning quotes it in full.
        EXPECT_EQ(_log.Contains(eLogLevel::Warning,
                                std::string("The link \"") + url +
                                    "\" is not opened: only https links, and http links to this device or a "
                                    "local network, are"),
                  !opened)
            << url;
        // Removes the button and steps a frame, so that the next case starts without it.
        TheScene().Destroy(&button->GetGameObject());
        Frame();
    }
}
