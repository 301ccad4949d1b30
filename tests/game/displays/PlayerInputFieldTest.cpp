/*
 * Checks how a text field bound to one item of the player's data shows, reads and stores it. Field
 * builds the input with its mode, and Type plays a whole edit through injected taps, text and
 * keys, after which the tests read PlayerData and the field. PlayerData::CurrentData is global and
 * its value is shown when the field is made, so a test has to set it before calling Field.
 */
#include "tests/game/screens/ScreensFixture.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIBuilder.h"
#include "game/displays/PlayerInputField.h"
#include "game/profile/PlayerData.h"

#include <string>

namespace
{
using eMode = PlayerInputField::eInputMode;

class PlayerInputFieldTest : public ScreensTest
{
protected:
    InputField& Field(eMode inMode, Button* inRequiredBy = nullptr)
    {
        // The batch holds back the creation steps until the field, its mode and the button are all
        // set; otherwise the component would start without them.
        TheScene().BeginBuild();
        InputField* field = UIBuilder::CreateInputField(*TheScene().Find("Canvas"), "Field", "Hint");
        field->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                    {800.0f, 120.0f});
        auto* input = field->GetGameObject().AddComponent<PlayerInputField>();
        input->SetInputField(field);
        input->SetInputMode(inMode);
        input->SetRequiredBy(inRequiredBy);
        TheScene().EndBuild();
        Frame();
        return *field;
    }

    // Types into the field as a player would and ends the edit with Enter.
    void Type(InputField& ioField, const std::string& inText)
    {
        // The tap gives the field focus. Its stored value is then cleared, so the injected text
        // replaces it instead of adding to it.
        Tap(CenterOf(&ioField.GetGameObject()));
        ioField.SetText("");
        Input::InjectText(inText);
        // The text gets a frame of its own, so it is in the field before Enter ends the edit.
        Frame();
        Input::InjectKey(SDLK_RETURN);
        Frame();
    }
};

TEST_F(PlayerInputFieldTest, ShowsTheStoredValueOfItsMode)
{
    PlayerData::CurrentData.Name = "Ana";
    PlayerData::CurrentData.Age = 21;
    PlayerData::CurrentData.Country = "Malaysia";
    PlayerData::CurrentData.ParticipantID = "P-7";
    EXPECT_EQ(Field(eMode::Name).Text(), "Ana");
    EXPECT_EQ(Field(eMode::Age).Text(), "21");
    EXPECT_EQ(Field(eMode::Country).Text(), "Malaysia");
    EXPECT_EQ(Field(eMode::ParticipantID).Text(), "P-7");
}

TEST_F(PlayerInputFieldTest, NoParticipantIDYetLeavesTheFieldEmptyWithItsHint)
{
    // "nil" is the stored word for having no ID. It must not appear in the field, and ending an
    // empty edit must leave it in place.
    ASSERT_EQ(PlayerData::CurrentData.ParticipantID, "nil");
    InputField& field = Field(eMode::ParticipantID);
    EXPECT_EQ(field.Text(), "");
    Type(field, "");
    EXPECT_EQ(PlayerData::CurrentData.ParticipantID, "nil");
}

// Before, an empty field let the participant check an ID of nothing, and the check showed "nil".
TEST_F(PlayerInputFieldTest, CheckWorksOnlyWithAnIDAndTheIDIsStoredWithoutTheSpacesAround)
{
    TheScene().BeginBuild();
    Button* check = UIBuilder::CreateButton(*TheScene().Find("Canvas"), "Check", "Check");
    TheScene().EndBuild();
    InputField& field = Field(eMode::ParticipantID, check);
    EXPECT_FALSE(check->Interactable()) << "no ID yet";

    // Tabs and the wide space U+3000 count as blank too. The cases run in turn on one field, so
    // the empty text after "A" shows that the button is also switched off again.
    const struct
    {
        const char* Typed;
        bool CanCheck;
    } cases[] = {{" ", false}, {"\t\u3000 ", false}, {"A", true}, {"", false}, {"  AB-12 ", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Typed);
        // Setting the text without ending the edit shows that the button follows each change and
        // does not wait for Enter.
        field.SetText(c.Typed);
        Frame();
        EXPECT_EQ(check->Interactable(), c.CanCheck);
    }
    Type(field, "\u3000 AB-12  ");
    EXPECT_EQ(PlayerData::CurrentData.ParticipantID, "AB-12");
    EXPECT_EQ(field.Text(), "AB-12");
    EXPECT_TRUE(check->Interactable());
    Type(field, "   ");
    EXPECT_EQ(PlayerData::CurrentData.ParticipantID, "AB-12") << "blank is no new ID";
    EXPECT_EQ(field.Text(), "AB-12");
}

TEST_F(PlayerInputFieldTest, AgeTextIsReadAsAWholeNumberOrAsNoAge)
{
    // The whole text has to be one number that fits an int: "12a" fails on its letter and
    // 99999999999 is beyond 2147483647. A sign is accepted, but not two of them, as "+-1" shows
    // below.
    const struct
    {
        const char* Typed;
        std::optional<int> Stored;
    } cases[] = {{"-3", -3}, {"21", 21}, {"12a", std::nullopt}, {"+5", 5}, {"99999999999", std::nullopt}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.Typed);
        // Starting from 7 each time proves that unreadable text clears the stored age and does not
        // just leave it alone.
        PlayerData::CurrentData.Age = 7;
        InputField& field = Field(eMode::Age);
        field.ContentType = eContentType::Standard;
        Type(field, entry.Typed);
        EXPECT_EQ(PlayerData::CurrentData.Age, entry.Stored);
        // Every field is built at the same spot, so the old one must be gone before the next case
        // taps there.
        TheScene().Destroy(&field.GetGameObject());
        Frame();
    }
    EXPECT_EQ(PlayerInputField::ParseAge(" 42 "), 42);
    EXPECT_EQ(PlayerInputField::ParseAge("+-1"), std::nullopt);
}

TEST_F(PlayerInputFieldTest, AnEmptiedFieldShowsTheStoredValueAndStoresNothing)
{
    PlayerData::CurrentData.Age = 30;
    int changes = 0;
    // The listener refers to a local variable while the event outlives the test, so it has to be
    // removed before the test ends.
    const ListenerToken token = PlayerData::OnPlayerAgeChanged.AddListener([&changes] { ++changes; });
    InputField& field = Field(eMode::Age);
    Type(field, "");
    EXPECT_EQ(field.Text(), "30");
    EXPECT_EQ(changes, 0);
    PlayerData::OnPlayerAgeChanged.RemoveListener(token);
}

TEST_F(PlayerInputFieldTest, ANameIsStoredExactlyAsTyped)
{
    Type(Field(eMode::Name), "  Ana  ");
    EXPECT_EQ(PlayerData::CurrentData.Name, "  Ana  ");
}

TEST_F(PlayerInputFieldTest, AParticipantIDFitsTheDatabaseColumn)
{
    InputField& field = Field(eMode::ParticipantID);
    Type(field, std::string(300, 'a'));
    EXPECT_EQ(PlayerData::CurrentData.ParticipantID, std::string(256, 'a'));

    // A character beyond the Basic Multilingual Plane takes two of the column's units.
    const std::string emoji = "😀";
    // An emoji takes two units, so 130 of them need 260. The limit of 256 leaves room for 128.
    std::string typed;
    for (int i = 0; i < 130; ++i)
    {
        typed += emoji;
    }
    Type(field, typed);
    std::string expected;
    for (int i = 0; i < 128; ++i)
    {
        expected += emoji;
    }
    EXPECT_EQ(PlayerData::CurrentData.ParticipantID, expected);
    // "ab" uses two of the three units and the emoji needs two more. It is dropped whole rather
    // than split, so the result stays one unit short of the limit.
    EXPECT_EQ(PlayerInputField::CutToUtf16Units("ab😀", 3), "ab");
}
} // namespace
