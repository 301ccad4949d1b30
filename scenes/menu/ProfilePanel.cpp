/*
 * Builds the profile screen as a column of four cards: the player's details, progress, data
 * handling and study information. Build makes the frame and the column, loads the links once, then
 * runs the card builders in the order in which the cards are added. Each builder works out its
 * card's height from constants before it creates the card, then places the children by fixed
 * offsets from the card's top left. Small helpers make the recurring parts, and the components
 * attached to them do the work once the screen runs.
 */
#include "ProfilePanel.h"

#include "MenuCard.h"
#include "MenuContext.h"
#include "MenuLayout.h"
#include "MenuPanelFrame.h"

#include "scenes/templates/TemplateText.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/common/PlatformIcon.h"
#include "game/common/PlatformSpecificIcon.h"
#include "game/common/URLButton.h"
#include "game/displays/AppVersionDisplay.h"
#include "game/displays/GenderSelectionController.h"
#include "game/displays/PlayerGender.h"
#include "game/displays/PlayerHighscore.h"
#include "game/displays/PlayerInputField.h"
#include "game/displays/PlayerLevel.h"
#include "game/displays/ResetDataButton.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"
#include "game/research/LinkSettings.h"
#include "game/research/ShareDataUpload.h"
#include "game/screens/NotificationMessage.h"
#include "game/sharing/DataRetryer.h"
#include "game/sharing/ShareButton.h"
#include "game/sharing/ShareDataButton.h"

#include <vector>

namespace
{
constexpr float PADDING = 40.0f;
// The width between the side paddings: the card's width less 2 * 40 = 80.
constexpr float INNER = MenuLayout::CARD_WIDTH - 2.0f * PADDING;
constexpr float ROW = UIStyle::FIELD_HEIGHT;
constexpr float ROW_GAP = 24.0f;
constexpr float LABEL_WIDTH = 300.0f;
// Cards with a heading start their content below this, at 100 in the first card and at 104 in the
// data card. The heading's box ends at 28 + 60 = 88, so both stay clear of it.
constexpr float HEADING_HEIGHT = 80.0f;
constexpr float HINT_HEIGHT = 96.0f;
constexpr float BADGE_SIZE = 140.0f;
constexpr Color MALE_COLOR = Color::FromBytes(84, 150, 240);
constexpr Color FEMALE_COLOR = Color::FromBytes(236, 96, 170);
constexpr Color OTHER_COLOR = Color::FromBytes(150, 116, 222);
constexpr Color DANGER = Color::FromBytes(214, 64, 86);
constexpr Color DANGER_LIGHT = Color::FromBytes(253, 232, 236);

// Turns the store's reference into the pointer that the setters below take. The text belongs to
// the AssetStore, so nobody who receives the pointer may delete it.
const SimpleLocalizedText* Text(const char* inId)
{
    return &AssetStore::Get<SimpleLocalizedText>(inId);
}

// Places an object by its top left corner inside its parent. Y grows downwards, which is why each
// later row adds to it.
void Place(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

// Makes a label that may shrink to 0.55 of its size, so that a long translation still fits its
// box: a label of size 40 can go down to 22. With a null text id the label stays empty, for a
// component that the caller adds, as the level and the highscore do.
TextLabel* Localized(GameObject& ioParent, const char* inName, const char* inTextId, float inSize,
                     const Color& inColor, eTextAlign inAlign, float inX, float inY, float inWidth,
                     float inHeight)
{
    TextLabel* label = UIBuilder::CreateLabel(ioParent, inName, "", inSize, inAlign, inColor);
    label->ShrinkToFit = true;
    label->MinimumSize = inSize * 0.55f;
    Place(label->GetGameObject(), inX, inY, inWidth, inHeight);
    if (inTextId != nullptr)
    {
        TemplateText::AddDisplay(*label, inTextId);
    }
    return label;
}

TextLabel* Heading(GameObject& ioCard, const char* inTextId)
{
    TextLabel* heading = Localized(ioCard, "Heading", inTextId, UIStyle::FONT_BODY, UIStyle::PRIMARY,
                                   eTextAlign::Left, PADDING, 28.0f, INNER, HEADING_HEIGHT - 20.0f);
    heading->Style.Bold = true;
    return heading;
}

// A labelled field editing one profile value.
void FieldRow(GameObject& ioCard, const char* inName, const char* inLabelId, const char* inPlaceholderId,
              PlayerInputField::eInputMode inMode, float inY)
{
    // The joined name is a temporary string that lives until this call is done, so its c_str()
    // must not be kept in a variable and used later. The label ends at 40 + 280 = 320, 20 short of
    // the field.
    Localized(ioCard, (std::string(inName) + " Label").c_str(), inLabelId, UIStyle::FONT_BODY,
              UIStyle::TEXT_MUTED, eTextAlign::Left, PADDING, inY, LABEL_WIDTH - 20.0f, ROW);
    // Age is the one mode that asks for whole numbers. The participant ID is treated as text like
    // the name, so it is not limited to digits.
    const eContentType type =
        inMode == PlayerInputField::eInputMode::Age ? eContentType::IntegerNumber : eContentType::Standard;
    InputField* field = UIBuilder::CreateInputField(ioCard, inName, "", type);
    // The field takes what the label column leaves: it starts at 40 + 300 = 340 and ends at the
    // card's inner right edge.
    Place(field->GetGameObject(), PADDING + LABEL_WIDTH, inY, INNER - LABEL_WIDTH, ROW);
    // A field may come without a placeholder label; the placeholder's text id then goes unused.
    if (field->Placeholder)
    {
        field->Placeholder->ShrinkToFit = true;
        field->Placeholder->MinimumSize = UIStyle::FONT_SMALL * 0.8f;
        TemplateText::AddDisplay(*field->Placeholder, inPlaceholderId);
    }
    // The editor sits on the field's own object. Its mode is the same value that chose the content
    // type above, so the two cannot disagree.
    auto* editor = field->GetGameObject().AddComponent<PlayerInputField>();
    editor->SetInputMode(inMode);
    editor->SetInputField(field);
}

// Makes a button across the card's inner width that takes its words from a text id. It relies on
// the child named "Label" that UIBuilder::CreateButton makes. The display attached to that child
// here is the one BuildYourData later fetches for the send button.
Button* WideButton(GameObject& ioCard, const char* inName, const char* inTextId, const Color& inBackground,
                   const Color& inText, float inY)
{
    Button* button = UIBuilder::CreateButton(ioCard, inName, "", inBackground, inText);
    Place(button->GetGameObject(), PADDING, inY, INNER, UIStyle::BUTTON_HEIGHT);
    TextLabel* label = button->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
    label->ShrinkToFit = true;
    label->MinimumSize = UIStyle::FONT_SMALL;
    TemplateText::AddDisplay(*label, inTextId);
    return button;
}

void BuildAboutYou(GameObject& ioColumn)
{
    // The fields start at 80 + 20 = 100 and each row takes ROW + 24, so the gender line lies at
    // 100 + 4 * (ROW + 24). The 4 is the number of field rows: with a fifth one it must become 5,
    // or the new field would land on the gender line.
    constexpr float FIELDS_TOP = HEADING_HEIGHT + 20.0f;
    constexpr float GENDER_TOP = FIELDS_TOP + 4.0f * (ROW + ROW_GAP);
    // The three choices get a row of their own, so that each has room for its word in every language.
    constexpr float GENDER_BUTTONS_TOP = GENDER_TOP + ROW + ROW_GAP;
    // The height runs to the bottom of the last row plus the padding: 100 + 5 * (ROW + 24) + ROW +
    // 40 = 260 + 6 * ROW.
    GameObject& card = MenuCard::Create(ioColumn, "AboutYou", GENDER_BUTTONS_TOP + ROW + PADDING);
    Heading(card, "Profile_AboutYou");
    FieldRow(card, "Name", "Profile_Name", "Profile_NamePlaceholder", PlayerInputField::eInputMode::Name,
             FIELDS_TOP);
    FieldRow(card, "Age", "Profile_Age", "Profile_AgePlaceholder", PlayerInputField::eInputMode::Age,
             FIELDS_TOP + ROW + ROW_GAP);
    FieldRow(card, "Country", "Profile_Country", "Profile_CountryPlaceholder",
             PlayerInputField::eInputMode::Country, FIELDS_TOP + 2.0f * (ROW + ROW_GAP));
    FieldRow(card, "ParticipantID", "Profile_ParticipantID", "Splash_ParticipantIDPlaceholder",
             PlayerInputField::eInputMode::ParticipantID, FIELDS_TOP + 3.0f * (ROW + ROW_GAP));

    // One word in most languages: one line that shrinks rather than a word broken in two.
    Localized(card, "Gender Label", "Profile_Gender", UIStyle::FONT_BODY, UIStyle::TEXT_MUTED,
              eTextAlign::Left, PADDING, GENDER_TOP, LABEL_WIDTH - 120.0f, ROW)
        ->Style.Wrap = false;
    TextLabel* symbol = UIBuilder::CreateLabel(card, "GenderSymbol", "", 64.0f);
    // The symbol shares a line with its label: the label ends at 40 + 180 = 220, the symbol runs
    // from 230 to 330, and the field column of the rows above begins at 340.
    Place(symbol->GetGameObject(), PADDING + LABEL_WIDTH - 110.0f, GENDER_TOP, 100.0f, ROW);
    // The symbols are emoji, which are text, so the "image" that PlayerGender receives is a label.
    auto* gender = symbol->GetGameObject().AddComponent<PlayerGender>();
    gender->SetImage(symbol);
    gender->SetMaleSymbol("♂️");
    gender->SetFemaleSymbol("♀️");

    // Three buttons and two gaps fill the inner width exactly: 3 * buttonWidth + 2 * 24 = INNER.
    const float buttonWidth = (INNER - 2.0f * ROW_GAP) / 3.0f;
    Button* male = UIBuilder::CreateButton(card, "Male", "", MALE_COLOR);
    Place(male->GetGameObject(), PADDING, GENDER_BUTTONS_TOP, buttonWidth, ROW);
    Button* female = UIBuilder::CreateButton(card, "Female", "", FEMALE_COLOR);
    Place(female->GetGameObject(), PADDING + buttonWidth + ROW_GAP, GENDER_BUTTONS_TOP, buttonWidth, ROW);
    Button* other = UIBuilder::CreateButton(card, "Other", "", OTHER_COLOR);
    Place(other->GetGameObject(), PADDING + 2.0f * (buttonWidth + ROW_GAP), GENDER_BUTTONS_TOP, buttonWidth,
          ROW);
    // A loop over a braced list compiles only if its entries share one type. They do here, because
    // std::pair turns string literals of different lengths into const char*.
    for (const auto& [button, textId] :
         {std::pair{male, "Profile_GenderMale"}, std::pair{female, "Profile_GenderFemale"},
          std::pair{other, "Profile_GenderOther"}})
    {
        TextLabel* label = button->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
        label->ShrinkToFit = true;
        label->MinimumSize = UIStyle::FONT_SMALL * 0.8f;
        // One text colour has to serve on the choice's own colour as well as on the deselected
        // colour that the controller is given below.
        label->SetColor(UIStyle::TEXT);
        TemplateText::AddDisplay(*label, textId);
    }
    // The controller gets an element of its own, while the buttons stay children of the card and
    // are placed by it. The setters are what connects them.
    GameObject* genders = UIBuilder::CreateElement(card, "Genders");
    auto* controller = genders->AddComponent<GenderSelectionController>();
    controller->SetMaleButton(male);
    controller->SetFemaleButton(female);
    controller->SetOtherButton(other);
    // Despite its name, UIStyle::SELECTED_ITEM is the colour of a choice that is not selected
    // here.
    controller->SetDeselectedColor(UIStyle::SELECTED_ITEM);
}

// Turns a wide button into one that resets one kind of data. Title, dialogue and notification are
// picked by the same flag, so the question and the message after it speak of the same data.
ResetDataButton* ResetButton(GameObject& ioCard, const char* inName, const char* inTextId, eDataEnum inData,
                             float inY)
{
    Button* button = WideButton(ioCard, inName, inTextId, DANGER_LIGHT, DANGER, inY);
    auto* reset = button->GetGameObject().AddComponent<ResetDataButton>();
    // Two cases are told apart: Player gets the profile texts, and any other value gets the
    // progress texts. For eDataEnum::Game the flag is false, so the title is
    // "Popup_ResetProgressTitle" and the notification "ProgressReset". A further kind of data
    // would need words of its own here.
    const bool profile = inData == eDataEnum::Player;
    reset->SetDataToReset(inData);
    reset->SetResetData(Text(profile ? "Popup_ResetProfileTitle" : "Popup_ResetProgressTitle"));
    reset->SetResetDataDialogue(
        Text(profile ? "Popup_ResetProfileDescription" : "Popup_ResetProgressDescription"));
    reset->SetNotification(&AssetStore::Get<NotificationMessage>(profile ? "ProfileReset" : "ProgressReset"));
    return reset;
}

void BuildProgress(GameObject& ioColumn)
{
    // The highscore starts at 40 + 70 + 20 = 130 and the button at 130 + 70 + 40 = 240. The level
    // line is 10 higher than LINE and ends at 120, still 10 above the highscore.
    constexpr float LINE = 70.0f;
    constexpr float HIGHSCORE_TOP = PADDING + LINE + 20.0f;
    constexpr float RESET_TOP = HIGHSCORE_TOP + LINE + PADDING;
    GameObject& card = MenuCard::Create(ioColumn, "Progress", RESET_TOP + UIStyle::BUTTON_HEIGHT + PADDING);
    // The null id keeps TemplateText off this label, since PlayerLevel is given the text instead.
    // The highscore line below works the same way.
    TextLabel* level = Localized(card, "Level", nullptr, UIStyle::FONT_TITLE * 0.7f, UIStyle::PRIMARY,
                                 eTextAlign::Left, PADDING, PADDING, INNER, LINE + 10.0f);
    level->Style.Bold = true;
    level->GetGameObject().AddComponent<PlayerLevel>()->SetLevelText(Text("Menu_Level"));
    TextLabel* highscore = Localized(card, "Highscore", nullptr, UIStyle::FONT_BODY, UIStyle::ACCENT,
                                     eTextAlign::Left, PADDING, HIGHSCORE_TOP, INNER, LINE);
    highscore->Style.Bold = true;
    highscore->GetGameObject().AddComponent<PlayerHighscore>()->SetHighscoreText(Text("Profile_Highscore"));
    ResetButton(card, "ResetProgress", "Profile_ResetProgress", eDataEnum::Game, RESET_TOP);
}

void BuildYourData(GameObject& ioColumn, const LinkSettings& inLinks)
{
    // Sending and inviting each take a button, a hint of 96 right under it and a gap of 24. With B
    // for the button's height, sending starts at 104, inviting at 104 + B + 120 = 224 + B, and the
    // reset at 344 + 2 * B.
    constexpr float SEND_TOP = HEADING_HEIGHT + 24.0f;
    constexpr float INVITE_TOP = SEND_TOP + UIStyle::BUTTON_HEIGHT + HINT_HEIGHT + ROW_GAP;
    constexpr float RESET_TOP = INVITE_TOP + UIStyle::BUTTON_HEIGHT + HINT_HEIGHT + ROW_GAP;
    GameObject& card = MenuCard::Create(ioColumn, "YourData", RESET_TOP + UIStyle::BUTTON_HEIGHT + PADDING);
    Heading(card, "Profile_YourData");

    Button* send = WideButton(card, "SendData", "Profile_SendData", UIStyle::PRIMARY,
                              UIStyle::TEXT_ON_PRIMARY, SEND_TOP);
    GameObject& sendObject = send->GetGameObject();
    // A quarter ring that turns while the upload runs.
    Image* spinner = UIBuilder::CreateImage(sendObject, "Spinner", UIStyle::TEXT_ON_PRIMARY, 32.0f);
    // The corner radius of 32 is half the size of 64, so the image is a disc. The radial fill
    // shows a share of 0.3 of it, which is 108 degrees.
    spinner->Fill = {eFillMethod::Radial, 0.3f, eFillOrigin::Top, true};
    spinner->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {70.0f, 0.0f},
                                                                  {64.0f, 64.0f});
    // The hole is a smaller disc in the button's own colour. Inset by 10 on each side it is 64 -
    // 20 = 44 wide, and the radius of 22 keeps it round, which leaves a ring 10 thick. If the
    // button's background changes, this colour must change with it, or the hole becomes visible.
    Image* hole = UIBuilder::CreateImage(spinner->GetGameObject(), "Hole", UIStyle::PRIMARY, 22.0f);
    hole->GetGameObject().GetComponent<RectTransform>()->Stretch(10.0f, 10.0f, 10.0f, 10.0f);
    // No setter joins the upload to the ShareDataButton that follows, so keep the two on the same
    // object.
    sendObject.AddComponent<ShareDataUpload>();
    auto* share = sendObject.AddComponent<ShareDataButton>();
    share->SetTitleText(Text("Popup_SendDataTitle"));
    share->SetDescriptionText(Text("Popup_SendDataDescription"));
    share->SetParticipantIDText(Text("Popup_ParticipantIDLabel"));
    // Six outcomes have a message of their own. The messages are assets of the store; the button
    // is given pointers to them and does not own them.
    share->SetShareDataSuccessMessage(&AssetStore::Get<NotificationMessage>("DataSent"));
    share->SetFailedToShareDataMessage(&AssetStore::Get<NotificationMessage>("DataFailed"));
    share->SetNothingToShareMessage(&AssetStore::Get<NotificationMessage>("DataNothingToSend"));
    share->SetNotSetUpMessage(&AssetStore::Get<NotificationMessage>("DataNotSetUp"));
    share->SetSentSessionNotKeptMessage(&AssetStore::Get<NotificationMessage>("DataSentSessionNotKept"));
    share->SetNothingKeptMessage(&AssetStore::Get<NotificationMessage>("DataNothingKept"));
    share->SetSendingText(Text("Profile_Sending"));
    // Takes the display that WideButton put on the label, so that the button can swap its words
    // for "Profile_Sending". A button made directly with UIBuilder would not have been given one.
    share->SetLabel(sendObject.FindChild("Label")->GetComponent<SimpleLocalizedTextDisplay>());
    share->SetSpinner(&spinner->GetGameObject());
    // The retry at start repeats a failed upload through this button, silently.
    sendObject.AddComponent<DataRetryer>()->SetShareDataButton(share);
    Localized(card, "SendDataHint", "Profile_SendDataHint", UIStyle::FONT_SMALL, UIStyle::TEXT_MUTED,
              eTextAlign::Center, PADDING, SEND_TOP + UIStyle::BUTTON_HEIGHT, INNER, HINT_HEIGHT);

    Button* invite =
        WideButton(card, "Invite", "Profile_Invite", UIStyle::SELECTED_ITEM, UIStyle::PRIMARY, INVITE_TOP);
    auto* inviteShare = invite->GetGameObject().AddComponent<ShareButton>();
    // Both store links are handed over, whatever platform the app itself runs on.
    inviteShare->SetAppUrls(inLinks.Get(LinkSettings::ANDROID_STORE), inLinks.Get(LinkSettings::IOS_STORE));
    inviteShare->SetCopiedMessage(&AssetStore::Get<NotificationMessage>("InviteCopied"));
    Localized(card, "InviteHint", "Profile_InviteHint", UIStyle::FONT_SMALL, UIStyle::TEXT_MUTED,
              eTextAlign::Center, PADDING, INVITE_TOP + UIStyle::BUTTON_HEIGHT, INNER, HINT_HEIGHT);

    ResetButton(card, "ResetProfile", "Profile_ResetProfile", eDataEnum::Player, RESET_TOP);
}

void BuildStudy(GameObject& ioColumn, const LinkSettings& inLinks)
{
    // The badge spans 40 to 180 and the version line starts at 180 + 24 = 204, so the card is 204
    // + 60 + 40 = 304 high.
    constexpr float BADGE_TOP = PADDING;
    constexpr float VERSION_TOP = BADGE_TOP + BADGE_SIZE + ROW_GAP;
    GameObject& card = MenuCard::Create(ioColumn, "Study", VERSION_TOP + 60.0f + PADDING);

    Button* badgeButton = UIBuilder::CreateButton(card, "PlatformBadge", "", UIStyle::SELECTED_ITEM);
    // A radius of half the size, 70 of 140, makes the square button a circle. This is the same
    // Image that the badge receives below as its background.
    badgeButton->GetGameObject().GetComponent<Image>()->CornerRadius = BADGE_SIZE * 0.5f;
    Place(badgeButton->GetGameObject(), PADDING, BADGE_TOP, BADGE_SIZE, BADGE_SIZE);
    TextLabel* badgeIcon = UIBuilder::CreateLabel(badgeButton->GetGameObject(), "Icon", "", 72.0f);
    badgeIcon->GetGameObject().GetComponent<RectTransform>()->Stretch();
    std::vector<const PlatformIcon*> icons;
    // The link is written into the icon asset itself, not into a copy. The loop therefore has to
    // run before the badge receives the icons, which point at these same assets.
    for (PlatformIcon* icon : AssetStore::All<PlatformIcon>())
    {
        // The deployment says where each badge leads: its store page, or the study's page.
        const std::string store = inLinks.Get(icon->Platform.empty() ? LinkSettings::STUDY : icon->Platform);
        // An icon that names a platform but has no store link falls back to the study's page, and
        // an icon without a platform asks for that page at once. If the study link is empty too,
        // the icon's URL stays empty.
        icon->URL = store.empty() ? inLinks.Get(LinkSettings::STUDY) : store;
        if (!icon->Platform.empty())
        {
            icons.push_back(icon);
        }
    }
    auto* badge = badgeButton->GetGameObject().AddComponent<PlatformSpecificIcon>();
    // The default badge goes in apart from the list, so the list holds just the icons that name a
    // platform.
    badge->SetIcons(AssetStore::Find<PlatformIcon>("DefaultBadge"), icons);
    badge->SetBackgroundImage(badgeButton->GetGameObject().GetComponent<Image>());
    badge->SetIconImage(badgeIcon);
    badge->SetButton(badgeButton);

    Button* study = UIBuilder::CreateButton(card, "AboutTheStudy", "", UIStyle::PRIMARY);
    // The button lies to the right of the badge, at 40 + 140 + 24 = 204, and level with its
    // middle: half the difference in height is added to the badge's top. A button 100 high would
    // start at 40 + 20 = 60.
    Place(study->GetGameObject(), PADDING + BADGE_SIZE + ROW_GAP,
          BADGE_TOP + 0.5f * (BADGE_SIZE - UIStyle::BUTTON_HEIGHT), INNER - BADGE_SIZE - ROW_GAP,
          UIStyle::BUTTON_HEIGHT);
    TextLabel* studyLabel = study->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
    studyLabel->ShrinkToFit = true;
    studyLabel->MinimumSize = UIStyle::FONT_SMALL;
    TemplateText::AddDisplay(*studyLabel, "Profile_AboutTheStudy");
    study->GetGameObject().AddComponent<URLButton>()->SetURL(inLinks.Get(LinkSettings::STUDY));

    Localized(card, "VersionLabel", "Profile_Version", UIStyle::FONT_SMALL, UIStyle::TEXT_MUTED,
              eTextAlign::Left, PADDING, VERSION_TOP, 300.0f, 60.0f);
    // Three columns of 300 side by side: the caption at 40, the app's version at 340 and the
    // engine's at 640. Both entries must have the same tuple type for the loop to compile, so the
    // position has to be a float in each.
    for (const auto& [name, version, x] :
         {std::tuple{"AppVersion", AppVersionDisplay::eVersion::Application, PADDING + 300.0f},
          std::tuple{"EngineVersion", AppVersionDisplay::eVersion::Engine, PADDING + 600.0f}})
    {
        TextLabel* label = UIBuilder::CreateLabel(card, name, "", UIStyle::FONT_SMALL, eTextAlign::Left,
                                                  UIStyle::TEXT_MUTED);
        Place(label->GetGameObject(), x, VERSION_TOP, 300.0f, 60.0f);
        label->GetGameObject().AddComponent<AppVersionDisplay>()->SetVersion(version);
    }
}
} // namespace

UIPanel* ProfilePanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "Profile", "Profile_Title", MenuPanelFrame::eArea::Main);
    GameObject& column = MenuCard::CreateColumn(*frame.Content);

    // Read once for the two cards that need links. The object ends with this function, so no
    // component may keep a reference to it.
    const LinkSettings links = LinkSettings::Load();
    BuildAboutYou(column);
    BuildProgress(column);
    BuildYourData(column, links);
    BuildStudy(column, links);
    return frame.Panel;
}
