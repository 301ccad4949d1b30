/*
 * Composes the four first-start panels and collects the pointers needed to wire them. Each block
 * of Build gets a frame from SplashPanelFrame, fills its content area with cards and copies the
 * panel and buttons into Parts; no click handler is attached here. The helpers place things
 * relative to a card's corner, so a card can move without changes to its inside. Sizes are plain
 * arithmetic on a content area of 960 x 1074 reference units, and cards stacked in one panel have
 * to fit into that height.
 */
#include "SplashPanels.h"

#include "LanguageButtonTemplate.h"
#include "SplashLayout.h"
#include "SplashPanelFrame.h"

#include "scenes/templates/TemplateText.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/displays/PlayerInputField.h"
#include "game/localization/LanguagePack.h"
#include "game/localization/LanguageSpawner.h"

namespace
{
constexpr float WIDTH = SplashLayout::CONTENT_WIDTH;
constexpr float INSET = SplashLayout::INSET;
// The room inside a full-width card: 960 - 2 * 40 = 880.
constexpr float INNER_WIDTH = WIDTH - 2.0f * INSET;
// Appears in each header as the total. The step numbers in Build are written by hand, so adding a
// panel means changing both.
constexpr int PANEL_COUNT = 4;
// The text of the picture cards: one size for all of them, a little under the body's.
constexpr float CARD_TEXT = UIStyle::FONT_BODY * 0.9f;
// "Your data" needs the room of its long paragraphs: its cards lie closer, and the phone's gives height to
// the database's.
constexpr float YOUR_DATA_GAP = 24.0f;
// Taken from the phone card's even share and left to the database card, so the two differ by twice
// this: 552 - 498 = 54.
constexpr float YOUR_DATA_SHIFT = 27.0f;
// Two lines of a heading, for the long ones.
constexpr float HEADING_HEIGHT = 132.0f;

void PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

// The box is HEADING_HEIGHT high even for a one-line heading, so the text under it starts at the
// same place in every language.
TextLabel* Heading(GameObject& ioParent, const char* inTextId, float inX, float inY, float inWidth)
{
    TextLabel* label = UIBuilder::CreateLabel(ioParent, "Heading", "", UIStyle::FONT_BUTTON, eTextAlign::Left,
                                              UIStyle::PRIMARY);
    label->Style.Bold = true;
    label->Style.Wrap = true;
    label->Style.VerticalAlign = eTextVerticalAlign::Top;
    label->Style.LineSpacing = 0.95f;
    label->ShrinkToFit = true;
    label->MinimumSize = label->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
    PlaceAt(label->GetGameObject(), inX, inY, inWidth, HEADING_HEIGHT);
    TemplateText::AddDisplay(*label, inTextId);
    return label;
}

// A card with a picture on the left, a heading and one or two paragraphs.
void PictureCard(GameObject& ioContent, const char* inName, float inY, float inHeight, const char* inEmoji,
                 const char* inHeadingId, const char* inFirstId, const char* inSecondId)
{
    GameObject& card = SplashPanelFrame::Card(ioContent, inName, 0.0f, inY, WIDTH, inHeight);
    TextLabel* picture = UIBuilder::CreateLabel(card, "Picture", inEmoji, 96.0f);
    PlaceAt(picture->GetGameObject(), INSET, INSET, 130.0f, 130.0f);
    // The picture's box ends at 40 + 130 = 170, so text at 200 leaves a gap of 30. The column is
    // then 960 - 200 - 40 = 720 wide.
    const float textX = INSET + 160.0f;
    const float textWidth = WIDTH - textX - INSET;
    Heading(card, inHeadingId, textX, INSET, textWidth);
    // Heights for a "Tasks" card of 517 units: the text starts at 40 + 132 + 8 = 180 and has 517 -
    // 180 - 40 = 297 left. A card must be higher than 220, or no room for text remains.
    const float top = INSET + HEADING_HEIGHT + 8.0f;
    const float available = inHeight - top - INSET;
    // A null second id means a single paragraph, which gets the whole height instead of half.
    if (inSecondId == nullptr)
    {
        SplashPanelFrame::Paragraph(card, "Text", inFirstId, textX, top, textWidth, available, CARD_TEXT);
        return;
    }
    // Two equal boxes with 16 between them: (297 - 16) / 2 = 140.5. The second starts at 180 +
    // 140.5 + 16 = 336.5 and ends at 477, which keeps the inset of 40 below it.
    const float half = (available - 16.0f) / 2.0f;
    SplashPanelFrame::Paragraph(card, "Line1", inFirstId, textX, top, textWidth, half, CARD_TEXT);
    SplashPanelFrame::Paragraph(card, "Line2", inSecondId, textX, top + half + 16.0f, textWidth, half, CARD_TEXT);
}

// Only prepares the row; the buttons come when SpawnLanguageOptions is called on the returned
// spawner. The row is also the spawner's container, so its layout group arranges the buttons
// spawned into it.
LanguageSpawner* LanguageRow(GameObject& ioCard, float inY)
{
    GameObject* row = UIBuilder::CreateElement(ioCard, "Languages");
    PlaceAt(*row, INSET, inY, INNER_WIDTH, LanguageButtonTemplate::HEIGHT);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    // Sized for four buttons that fill the row exactly: (880 - 4 * 200) / 3 is about 26.7. A fifth
    // at this spacing would need about 1107 units, so a new language needs other sizes.
    layout->Spacing = (INNER_WIDTH - 4.0f * LanguageButtonTemplate::WIDTH) / 3.0f;
    layout->ChildAlignment = eChildAlignment::MiddleCenter;
    auto* spawner = row->AddComponent<LanguageSpawner>();
    spawner->SetContainer(row);
    spawner->SetLanguagePack(AssetStore::Find<LanguagePack>("Languages"));
    // Passes the function itself, so no button is built at this point.
    spawner->SetLanguageTemplate(&LanguageButtonTemplate::Build);
    return spawner;
}
} // namespace

SplashPanels::Parts SplashPanels::Build(GameObject& ioContainer)
{
    Parts parts;

    const SplashPanelFrame::Parts welcome =
        SplashPanelFrame::Create(ioContainer, "Welcome", "🧠", "Splash_WelcomeTitle", "Splash_Next", 1, PANEL_COUNT);
    {
        GameObject& card =
            SplashPanelFrame::Card(*welcome.Content, "Card", 0.0f, 0.0f, WIDTH, SplashLayout::CONTENT_HEIGHT);
        SplashPanelFrame::Paragraph(card, "Text", "Splash_WelcomeBody", INSET, INSET, INNER_WIDTH, 500.0f,
                                    UIStyle::FONT_BODY * 1.1f);
        Heading(card, "Splash_ChooseLanguage", INSET, 560.0f, INNER_WIDTH);
        // The row takes 680 to 930 of the card's 1074 units.
        parts.Languages = LanguageRow(card, 680.0f);
    }
    parts.Welcome = welcome.Panel;
    parts.WelcomeNext = welcome.MainButton;

    const SplashPanelFrame::Parts tasks =
        SplashPanelFrame::Create(ioContainer, "Tasks", "🎯", "Splash_TasksTitle", "Splash_Next", 2, PANEL_COUNT);
    {
        // Two equal cards and a gap of 40: (1074 - 40) / 2 = 517. The second starts at 557 and
        // ends at 1074.
        const float height = (SplashLayout::CONTENT_HEIGHT - 40.0f) / 2.0f;
        PictureCard(*tasks.Content, "MemoryList", 0.0f, height, "📝", "Splash_MemoryListTitle",
                    "Splash_MemoryListLine1", "Splash_MemoryListLine2");
        PictureCard(*tasks.Content, "Matching", height + 40.0f, height, "🃏", "Splash_MatchingTitle",
                    "Splash_MatchingLine1", "Splash_MatchingLine2");
    }
    parts.Tasks = tasks.Panel;
    parts.TasksNext = tasks.MainButton;
    // The welcome frame's BackButton is null and stays out of this list, so its entries can be
    // used without a check.
    parts.Backs.push_back(tasks.BackButton);

    const SplashPanelFrame::Parts yourData =
        SplashPanelFrame::Create(ioContainer, "YourData", "🔒", "Splash_YourDataTitle", "Splash_Next", 3, PANEL_COUNT);
    {
        // What reaches the database takes more words to tell than what stays on the phone.
        const float phoneHeight = (SplashLayout::CONTENT_HEIGHT - YOUR_DATA_GAP) / 2.0f - YOUR_DATA_SHIFT;
        // The phone card's height is (1074 - 24) / 2 - 27 = 498.
        PictureCard(*yourData.Content, "Phone", 0.0f, phoneHeight, "📱", "Splash_YourDataPhoneTitle",
                    "Splash_YourDataPhone", nullptr);
        // Takes what the phone card leaves: it starts at 498 + 24 = 522, is 1074 - 24 - 498 = 552
        // high and so ends with the content area. Changing the gap or the shift keeps that sum
        // intact.
        PictureCard(*yourData.Content, "Database", phoneHeight + YOUR_DATA_GAP,
                    SplashLayout::CONTENT_HEIGHT - YOUR_DATA_GAP - phoneHeight, "🔬", "Splash_YourDataDatabaseTitle",
                    "Splash_YourDataDatabase", nullptr);
    }
    parts.YourData = yourData.Panel;
    parts.YourDataNext = yourData.MainButton;
    parts.Backs.push_back(yourData.BackButton);

    const SplashPanelFrame::Parts participant = SplashPanelFrame::Create(
        ioContainer, "ParticipantID", "🪪", "Splash_ParticipantIDTitle", "Splash_Check", 4, PANEL_COUNT);
    {
        GameObject& card = SplashPanelFrame::Card(*participant.Content, "Card", 0.0f, 0.0f, WIDTH, 640.0f);
        // Ends at 40 + 330 = 370, which leaves 50 units above the field at 420.
        SplashPanelFrame::Paragraph(card, "Text", "Splash_ParticipantIDBody", INSET, INSET, INNER_WIDTH,
                                    330.0f, UIStyle::FONT_BODY * 1.1f);
        InputField* field = UIBuilder::CreateInputField(card, "Field", "");
        PlaceAt(field->GetGameObject(), INSET, 420.0f, INNER_WIDTH, UIStyle::FIELD_HEIGHT * 1.2f);
        // The placeholder label is optional, so it is tested before a display is attached.
        if (TextLabel* placeholder = field->Placeholder.Get())
        {
            TemplateText::AddDisplay(*placeholder, "Splash_ParticipantIDPlaceholder");
        }
        auto* input = field->GetGameObject().AddComponent<PlayerInputField>();
        input->SetInputField(field);
        input->SetInputMode(PlayerInputField::eInputMode::ParticipantID);
        // No ID to check until one is typed.
        input->SetRequiredBy(participant.MainButton);
    }
    parts.ParticipantID = participant.Panel;
    parts.Check = participant.MainButton;
    parts.Backs.push_back(participant.BackButton);
    return parts;
}
