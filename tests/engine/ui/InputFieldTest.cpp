/*
 * Feeds text, composition and key events to a single input field and checks its text, what it
 * shows and the events it raises. Editing begins with a tap, which also turns text input on, and
 * it ends through Enter, a back key, a tap elsewhere, a closed keyboard, or the field being hidden
 * or made non-interactable. The two listeners record texts in order, so a missing, doubled or
 * early event shows up as a different vector. Most tests call Focus first, since text that arrives
 * without focus is ignored.
 */
#include "UITestFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

#include <cmath>
#include <string>
#include <vector>

class InputFieldTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        _field = UIBuilder::CreateInputField(Canvas(), "Name", "Your name");
        _field->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 300.0f},
                                                                     {700.0f, 120.0f});
        _field->OnValueChanged.AddListener([this](std::string inText) { _changes.push_back(inText); });
        _field->OnEndEdit.AddListener([this](std::string inText) { _endEdits.push_back(inText); });
        Frame();
    }

    // Taps the field and stops this helper if it did not take focus. It also works on a field that
    // is already focused, which the content type loop relies on.
    void Focus()
    {
        Tap(CenterOf(&_field->GetGameObject()));
        ASSERT_TRUE(_field->IsFocused());
    }

    // What the label displays, which differs from the field's Text() while a composition is open.
    std::string Shown() const { return _field->TextComponent->Text(); }
    bool PlaceholderShown() const { return _field->Placeholder->GetGameObject().ActiveSelf(); }

    InputField* _field = nullptr;
    std::vector<std::string> _changes;
    std::vector<std::string> _endEdits;
};

TEST_F(InputFieldTest, TextArrivingInSeveralEventsIsJoined)
{
    EXPECT_TRUE(PlaceholderShown());
    Focus();
    EXPECT_TRUE(Input::TextInputActive());
    Input::InjectText("An");
    Frame();
    Input::InjectText("a");
    Input::InjectText(" 李");
    Frame();
    EXPECT_EQ(_field->Text(), "Ana 李");
    EXPECT_EQ(Shown(), "Ana 李");
    EXPECT_FALSE(PlaceholderShown());
    // One entry for each text event and not for each frame: "a" and " 李" arrive in the same frame
    // but are reported separately.
    EXPECT_EQ(_changes, (std::vector<std::string>{"An", "Ana", "Ana 李"}));
    EXPECT_TRUE(_endEdits.empty());
}

TEST_F(InputFieldTest, TextIsIgnoredWithoutFocus)
{
    Input::InjectText("abc");
    Frame();
    EXPECT_EQ(_field->Text(), "");
    EXPECT_TRUE(_changes.empty());
}

TEST_F(InputFieldTest, ContentTypesFilterTypedCharacters)
{
    struct Case
    {
        eContentType Type;
        std::vector<std::string> Pieces;
        std::string Expected;
    };
    // Pieces are typed one per frame, so each rule has to consider the text already there. In the
    // second case "a" is dropped, the minus in "3-4" is dropped because it is not first, and so is
    // the point, which leaves -12345. Decimal fields keep a single separator: the second point of
    // "-3" ".1" "4." "1" is lost, and a comma is stored as a point, so "0,5" and ",5" give 0.55.
    const Case cases[] = {
        {eContentType::Standard, {"Ab 1-", "\t\n", "ü"}, "Ab 1-ü"},
        {eContentType::IntegerNumber, {"-12", "a3-4", ".5"}, "-12345"},
        {eContentType::IntegerNumber, {"7", "-"}, "7"},
        {eContentType::DecimalNumber, {"-3", ".1", "4.", "1"}, "-3.141"},
        {eContentType::DecimalNumber, {"0,5", ",5"}, "0.55"},
        {eContentType::DecimalNumber, {"1e5"}, "15"},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.Expected);
        _field->ContentType = testCase.Type;
        // Resets the text between cases without an event; the focus from the previous case
        // remains.
        _field->SetTextWithoutNotify("");
        Focus();
        for (const std::string& piece : testCase.Pieces)
        {
            Input::InjectText(piece);
            Frame();
        }
        EXPECT_EQ(_field->Text(), testCase.Expected);
    }
}

TEST_F(InputFieldTest, SetTextIsFilteredToo)
{
    _field->ContentType = eContentType::IntegerNumber;
    // Text set from code passes the same filter as typed text, and the listener receives the
    // filtered result.
    _field->SetText("12 years");
    EXPECT_EQ(_field->Text(), "12");
    EXPECT_EQ(_changes, (std::vector<std::string>{"12"}));
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes)
{
    // Three code points: "தமி" looks like two letters but is made of three code points, nine bytes
    // in UTF-8. It fills the limit exactly, so nothing of the second piece is added.
    _field->CharacterLimit = 3;
    Focus();
    Input::InjectText("தமி");
    Input::InjectText("ழ்");
    Frame();
    EXPECT_EQ(_field->Text(), "தமி");
}

TEST_F(InputFieldTest, BackspaceRemovesOneCharacter)
{
    Focus();
    Input::InjectText("ab李");
    // Events of one frame are handled in the order they were injected, so this removes the
    // character just typed. 李 takes three bytes in UTF-8 and has to go as a whole.
    Input::InjectKey(SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(_field->Text(), "ab");
    Input::InjectKey(SDLK_BACKSPACE);
    Input::InjectKey(SDLK_BACKSPACE);
    // The third of these presses finds the text empty. It does nothing and raises no event, so
    // _changes ends with a single empty entry.
    Input::InjectKey(SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(_field->Text(), "");
    EXPECT_TRUE(PlaceholderShown());
    EXPECT_EQ(_changes, (std::vector<std::string>{"ab李", "ab", "a", ""}));
}

TEST_F(InputFieldTest, EnterEndsTheEditOnce)
{
    Focus();
    Input::InjectText("Ana");
    // The text injected before the key in the same frame still belongs to the edit.
    Input::InjectKey(SDLK_RETURN);
    Frame();
    EXPECT_EQ(_endEdits, (std::vector<std::string>{"Ana"}));
    EXPECT_FALSE(_field->IsFocused());
    EXPECT_FALSE(Input::TextInputActive());
    // Typing after the edit ended changes nothing, and a tap elsewhere ends nothing more.
    Input::InjectText("x");
    Frame();
    // Well outside the field, which covers y 300 to 420.
    Tap({50.0f, 1800.0f});
    EXPECT_EQ(_field->Text(), "Ana");
    EXPECT_EQ(_endEdits.size(), 1u);
}

TEST_F(InputFieldTest, BackKeyEndsTheEdit)
{
    // Both keys have to behave alike. Each round starts a new edit, and an edit that ends with
    // nothing typed still raises its event.
    for (const SDL_Keycode key : {SDLK_AC_BACK, SDLK_ESCAPE})
    {
        _endEdits.clear();
        Focus();
        Input::InjectKey(key);
        Frame();
        EXPECT_EQ(_endEdits, (std::vector<std::string>{""})) << SDL_GetKeyName(key);
        EXPECT_FALSE(_field->IsFocused());
        EXPECT_FALSE(Input::TextInputActive());
    }
}

TEST_F(InputFieldTest, KeyboardClosedByTheSystemEndsTheEditAndATapReopensIt)
{
    Focus();
    Input::InjectText("Ana");
    Frame();
    // What Android does when its back key hides the keyboard.
    Input::StopTextInput();
    Frame();
    EXPECT_EQ(_endEdits, (std::vector<std::string>{"Ana"}));
    EXPECT_FALSE(_field->IsFocused());
    Focus();
    EXPECT_TRUE(Input::TextInputActive());
    // Reopening keeps the earlier text, and new characters go to its end.
    Input::InjectText("!");
    Frame();
    EXPECT_EQ(_field->Text(), "Ana!");
}

TEST_F(InputFieldTest, TapElsewhereEndsTheEdit)
{
    Focus();
    Input::InjectText("42");
    Frame();
    Tap({50.0f, 1800.0f});
    EXPECT_EQ(_endEdits, (std::vector<std::string>{"42"}));
    EXPECT_FALSE(_field->IsFocused());
}

TEST_F(InputFieldTest, FocusMovesToAnotherFieldAndEndsTheFirstEdit)
{
    // This field has no listeners here, so _endEdits holds entries of the first one only.
    InputField* other = UIBuilder::CreateInputField(Canvas(), "Age", "Age", eContentType::IntegerNumber);
    other->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 600.0f},
                                                                {700.0f, 120.0f});
    Focus();
    Input::InjectText("Ana");
    Frame();
    Tap(CenterOf(&other->GetGameObject()));
    EXPECT_EQ(_endEdits, (std::vector<std::string>{"Ana"}));
    EXPECT_TRUE(other->IsFocused());
    // Ending the first edit must not leave text input off, because the second field needs it in
    // the same tap.
    EXPECT_TRUE(Input::TextInputActive());
    Input::InjectText("30");
    Frame();
    EXPECT_EQ(other->Text(), "30");
    EXPECT_EQ(_field->Text(), "Ana");
}

TEST_F(InputFieldTest, HidingTheFieldEndsTheEdit)
{
    Focus();
    Input::InjectText("Ana");
    Frame();
    // No frame follows before the checks: the edit has to end inside this call, as a hidden field
    // may get no further update.
    _field->GetGameObject().SetActive(false);
    EXPECT_EQ(_endEdits, (std::vector<std::string>{"Ana"}));
    EXPECT_FALSE(Input::TextInputActive());
}

TEST_F(InputFieldTest, CompositionShowsUntilCommitted)
{
    Focus();
    // Uncommitted text is only displayed. Text() stays empty, yet the placeholder has to make way.
    Input::InjectComposition("ni");
    Frame();
    EXPECT_EQ(Shown(), "ni");
    EXPECT_EQ(_field->Text(), "");
    EXPECT_FALSE(PlaceholderShown());
    Input::InjectComposition("");
    Input::InjectText("你");
    Frame();
    // The committed character replaces the composition; "ni" must not stay in front of it.
    EXPECT_EQ(Shown(), "你");
    EXPECT_EQ(_field->Text(), "你");
}

TEST_F(InputFieldTest, CaretBlinksOnRealTimeEvenWhilePaused)
{
    Focus();
    // Stops scaled time, so a caret timed by it would keep one state for all 60 frames and fail
    // one of the two searches.
    Time::SetTimeScale(0.0f);
    std::vector<bool> seen;
    for (int frame = 0; frame < 60; ++frame)
    {
        // Both states have to turn up within these 60 frames, so the loop must span more than one
        // phase of the blink.
        Frame();
        seen.push_back(_field->CaretVisible());
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), true), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), false), seen.end());
    // Typing shows the caret at once.
    Input::InjectText("a");
    Frame();
    EXPECT_TRUE(_field->CaretVisible());
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoText)
{
    _field->SetInteractable(false);
    Tap(CenterOf(&_field->GetGameObject()));
    EXPECT_FALSE(_field->IsFocused());
    Input::InjectText("a");
    Frame();
    EXPECT_EQ(_field->Text(), "");
}

TEST_F(InputFieldTest, AFieldThatStopsBeingInteractableEndsItsEdit)
{
    Focus();
    Input::InjectText("Ana");
    Frame();
    _field->SetInteractable(false);
    // Unlike hiding, this change is checked only after a frame has run.
    Frame();
    EXPECT_FALSE(_field->IsFocused());
    EXPECT_EQ(_endEdits, (std::vector<std::string>{"Ana"}));
    EXPECT_FALSE(Input::TextInputActive());
}

TEST_F(InputFieldTest, FocusTellsTheIMEWhereTheFieldIs)
{
    Focus();
    const Rect bounds = _field->GetGameObject().GetComponent<RectTransform>()->CanvasBounds();
    const SDL_Rect area = Input::TextInputArea();
    // SDL_Rect holds whole numbers, so each side of the field's bounds is compared after rounding
    // to the nearest integer.
    EXPECT_EQ(area.x, static_cast<int>(std::lround(bounds.X)));
    EXPECT_EQ(area.y, static_cast<int>(std::lround(bounds.Y)));
    EXPECT_EQ(area.w, static_cast<int>(std::lround(bounds.W)));
    EXPECT_EQ(area.h, static_cast<int>(std::lround(bounds.H)));
}
