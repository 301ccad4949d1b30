/*
 * Builds the Settings panel as a scrolling column of cards: languages, memory list, sound and,
 * unless a study locks the settings, the research team's card. Each control is a plain widget with
 * a component added to the same object; that component is handed the widget and the asset it works
 * on, and this code reads or stores no setting value itself. The current study is looked up while
 * the panel is built, so it has to be known before Build runs, and a later change of study does
 * not alter the fields or cards already made. Inside a card everything sits at fixed offsets, so a
 * new row also needs a taller card.
 */
#include "SettingsPanel.h"

#include "MenuContext.h"
#include "MenuLayout.h"
#include "MenuPanelFrame.h"

#include "scenes/templates/TemplateText.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/localization/GameLanguage.h"
#include "game/localization/LanguageDropdown.h"
#include "game/localization/LanguagePack.h"
#include "game/settings/CheatsToggle.h"
#include "game/settings/CustomToggle.h"
#include "game/settings/SettingModifierDisplayInput.h"
#include "game/settings/SoundToggle.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/Study.h"

namespace
{
constexpr float CARD_WIDTH = MenuLayout::CARD_WIDTH;
constexpr float INSET = MenuLayout::INSET;
// The usable width between the left and right insets; titles, hints and fields are all fitted into
// it.
constexpr float INNER_WIDTH = CARD_WIDTH - 2.0f * INSET;
constexpr float FIELD_WIDTH = 310.0f;
// The distance from one setting row to the next. A row's title takes 130 of it, which leaves 20
// units between neighbours.
constexpr float ROW_HEIGHT = 150.0f;
constexpr float SWITCH_WIDTH = 150.0f;
constexpr float SWITCH_HEIGHT = 84.0f;
constexpr float KNOB_SIZE = 64.0f;

// Offsets count from the parent's top-left corner. The object must already have a RectTransform,
// since the result of the lookup is used directly.
void PlaceAt(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight)
{
    ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {inX, inY}, {inWidth, inHeight});
}

// Makes a wrapping, vertically centred label that shrinks to a share of inSize when its text does
// not fit the rectangle. With a null inTextId the label stays empty and gets no text display,
// which leaves it free for another component to fill, as the game language chip does.
TextLabel* Label(GameObject& ioParent, const std::string& inName, const char* inTextId, float inX, float inY,
                 float inWidth, float inHeight, float inSize, const Color& inColor, bool inBold)
{
    TextLabel* label = UIBuilder::CreateLabel(ioParent, inName, "", inSize, eTextAlign::Left, inColor);
    label->Style.Bold = inBold;
    label->Style.Wrap = true;
    label->Style.VerticalAlign = eTextVerticalAlign::Middle;
    label->ShrinkToFit = true;
    label->MinimumSize = inSize * UIStyle::SMALLEST_TEXT_SHARE;
    PlaceAt(label->GetGameObject(), inX, inY, inWidth, inHeight);
    if (inTextId != nullptr)
    {
        TemplateText::AddDisplay(*label, inTextId);
    }
    return label;
}

// A white card of the column, with its heading.
GameObject& Card(GameObject& ioColumn, const std::string& inName, const char* inHeadingId, float inHeight)
{
    Image* card = UIBuilder::CreateImage(ioColumn, inName, UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    GameObject& object = card->GetGameObject();
    // Just the size is set: the column's VerticalLayoutGroup decides where the card goes, so the
    // height given here also pushes down the cards after it.
    object.GetComponent<RectTransform>()->SizeDelta = {CARD_WIDTH, inHeight};
    Label(object, "Heading", inHeadingId, INSET, 24.0f, INNER_WIDTH, 70.0f, UIStyle::FONT_SMALL * 1.1f,
          UIStyle::PRIMARY, true);
    return object;
}

// Creates the dropdown without options and leaves its content to the LanguageDropdown added to the
// same object. The mode tells that component which of the two languages the list is for, so one
// function serves both lists.
Dropdown* LanguageList(GameObject& ioCard, const std::string& inName, LanguageDropdown::eLanguageMode inMode,
                       bool inLocalizedNames, float inY, float inWidth)
{
    Dropdown* dropdown = UIBuilder::CreateDropdown(ioCard, inName, {});
    PlaceAt(dropdown->GetGameObject(), INSET, inY, inWidth, UIStyle::FIELD_HEIGHT);
    auto* binding = dropdown->GetGameObject().AddComponent<LanguageDropdown>();
    binding->SetDropdown(dropdown);
    binding->SetLanguagePack(AssetStore::Find<LanguagePack>("Languages"));
    binding->SetLanguageMode(inMode);
    binding->SetUseLocalizedLanguageName(inLocalizedNames);
    return dropdown;
}

// Two blocks of the same shape, 320 units apart: title, hint, list. The first title runs from 110
// to 174, its hint to 264 and the list starts at 270; the second block has 430, 494 and 590.
// Moving one part means moving its counterpart too if the blocks are to stay alike.
void BuildLanguages(GameObject& ioColumn)
{
    GameObject& card = Card(ioColumn, "Languages", "Settings_Languages", 760.0f);
    Label(card, "DisplayLanguageTitle", "Settings_DisplayLanguage", INSET, 110.0f, INNER_WIDTH, 64.0f,
          UIStyle::FONT_BODY, UIStyle::TEXT, true);
    Label(card, "DisplayLanguageHint", "Settings_DisplayLanguageHint", INSET, 174.0f, INNER_WIDTH, 90.0f,
          UIStyle::FONT_SMALL, UIStyle::TEXT_MUTED, false);
    // Each language is offered under its own name, so a player who cannot read the current one finds theirs.
    LanguageList(card, "DisplayLanguage", LanguageDropdown::eLanguageMode::Display, false, 270.0f, INNER_WIDTH);

    Label(card, "GameLanguageTitle", "Settings_GameLanguage", INSET, 430.0f, INNER_WIDTH, 64.0f,
          UIStyle::FONT_BODY, UIStyle::TEXT, true);
    Label(card, "GameLanguageHint", "Settings_GameLanguageHint", INSET, 494.0f, INNER_WIDTH, 90.0f,
          UIStyle::FONT_SMALL, UIStyle::TEXT_MUTED, false);
    // The list offers each language under its own name; the chip beside it names the choice in the display
    // language.
    const float listWidth = INNER_WIDTH * 0.55f;
    LanguageList(card, "GameLanguage", LanguageDropdown::eLanguageMode::Game, false, 590.0f, listWidth);
    Image* chip = UIBuilder::CreateImage(card, "GameLanguageName", UIStyle::SELECTED_ITEM, UIStyle::FIELD_CORNER_RADIUS);
    // The chip takes what the list leaves after a gap of 24, so its right edge meets the inset of
    // the card at any list share.
    PlaceAt(chip->GetGameObject(), INSET + listWidth + 24.0f, 590.0f, INNER_WIDTH - listWidth - 24.0f,
            UIStyle::FIELD_HEIGHT);
    // The zero rectangle is a placeholder that the Stretch call below replaces with the chip's own
    // area, less 16 units at the left and right. No text id is passed because GameLanguage is
    // given this label as its text.
    TextLabel* name = Label(chip->GetGameObject(), "Label", nullptr, 0.0f, 0.0f, 0.0f, 0.0f, UIStyle::FONT_BODY,
                            UIStyle::PRIMARY, true);
    name->Style.Align = eTextAlign::Center;
    name->Style.Wrap = false;
    name->GetGameObject().GetComponent<RectTransform>()->Stretch(16.0f, 0.0f, 16.0f, 0.0f);
    auto* gameLanguage = name->GetGameObject().AddComponent<GameLanguage>();
    gameLanguage->SetText(name);
    gameLanguage->SetLanguagePack(AssetStore::Find<LanguagePack>("Languages"));
}

// One row of a card: a title at the left and an input field at the right, tied to a single display
// setting. The content type shapes what can be typed, while the limits go to the
// SettingModifierDisplayInput, so both have to suit the setting.
void SettingField(GameObject& ioCard, const std::string& inName, const char* inTextId, float inY,
                  SettingModifierDisplayInput::eDisplaySetting inSetting, float inMin, float inMax,
                  eContentType inContentType, const char* inPlaceholderId = nullptr)
{
    // The title stops 24 units before the field, which is 310 wide and ends at the right inset.
    Label(ioCard, inName + "Title", inTextId, INSET, inY, INNER_WIDTH - FIELD_WIDTH - 24.0f, ROW_HEIGHT - 20.0f,
          UIStyle::FONT_BODY, UIStyle::TEXT, false);
    InputField* field = UIBuilder::CreateInputField(ioCard, inName, "", inContentType);
    // Centres the field on the 130 units that the title occupies, not on the full row of 150, so
    // that title and field share a middle line.
    PlaceAt(field->GetGameObject(), CARD_WIDTH - INSET - FIELD_WIDTH, inY + (ROW_HEIGHT - 20.0f - UIStyle::FIELD_HEIGHT) / 2.0f,
            FIELD_WIDTH, UIStyle::FIELD_HEIGHT);
    if (TextLabel* text = field->TextComponent.Get())
    {
        text->Style.Align = eTextAlign::Center;
    }
    // A row without a placeholder id keeps the placeholder as CreateInputField made it. Of the
    // rows built below, just the word limit passes an id.
    if (TextLabel* placeholder = field->Placeholder.Get(); placeholder != nullptr && inPlaceholderId != nullptr)
    {
        placeholder->Style.Align = eTextAlign::Center;
        placeholder->ShrinkToFit = true;
        placeholder->MinimumSize = placeholder->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
        TemplateText::AddDisplay(*placeholder, inPlaceholderId);
    }
    auto* modifier = field->GetGameObject().AddComponent<SettingModifierDisplayInput>();
    // The same asset name is used by the cheats switch and by the Statistics panel, so all of them
    // work on one DisplaySettings.
    modifier->SetDisplaySettings(AssetStore::Find<DisplaySettings>("DisplaySettings"));
    modifier->SetInputField(field);
    modifier->SetSetting(inSetting);
    modifier->SetBounds(inMin, inMax);
    // A locked study fixes the research settings: the participant sees the values and cannot change them.
    const Study* study = Study::Current();
    // The field can be edited when there is no study or the study leaves the settings open. The
    // null test has to come first, because SettingsLocked is read through the pointer.
    field->SetInteractable(study == nullptr || !study->SettingsLocked);
}

void BuildMemoryList(GameObject& ioColumn)
{
    using eSetting = SettingModifierDisplayInput::eDisplaySetting;
    // Heading area, three rows and a small margin: 110 + 450 + 10 = 570. The rows start at 110,
    // 260 and 410, so the last one ends at 560; a fourth row needs the factor here raised to 4.
    GameObject& card = Card(ioColumn, "MemoryList", "Settings_MemoryList", 110.0f + 3.0f * ROW_HEIGHT + 10.0f);
    // Whole numbers from 5 to 20, in contrast to the two rows below, which take decimals from 0.5
    // to 5.
    SettingField(card, "WordLimit", "Settings_WordLimit", 110.0f, eSetting::WordLimit, 5.0f, 20.0f,
                 eContentType::IntegerNumber, "Settings_All");
    SettingField(card, "WordDisplayRate", "Settings_WordDisplayRate", 110.0f + ROW_HEIGHT, eSetting::WordRate, 0.5f,
                 5.0f, eContentType::DecimalNumber);
    SettingField(card, "AnswerDuration", "Settings_AnswerDuration", 110.0f + 2.0f * ROW_HEIGHT,
                 eSetting::AnswerDuration, 0.5f, 5.0f, eContentType::DecimalNumber);
}

// A switch at the right end of a row of the card; its object is named inName.
CustomToggle* Switch(GameObject& ioCard, const std::string& inName, float inRowY, float inRowHeight, bool inOn)
{
    // A corner radius of half the height, 42, turns the ends of the track into half circles; the
    // knob becomes a full circle in the same way.
    Image* track = UIBuilder::CreateImage(ioCard, inName, UIStyle::SURFACE, SWITCH_HEIGHT / 2.0f);
    PlaceAt(track->GetGameObject(), CARD_WIDTH - INSET - SWITCH_WIDTH,
            inRowY + (inRowHeight - SWITCH_HEIGHT) / 2.0f, SWITCH_WIDTH, SWITCH_HEIGHT);
    GameObject& switchObject = track->GetGameObject();
    auto* trackAnimator = switchObject.AddComponent<Animator>();
    trackAnimator->SetController(StandardAnimations::ToggleTrack(UIStyle::FIELD_OUTLINE, UIStyle::PRIMARY));
    trackAnimator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    switchObject.AddComponent<Button>();
    // The free space above and below the knob: (84 - 64) / 2 = 10. It is also used at the left, so
    // the resting knob has the same margin on three sides.
    const float gap = (SWITCH_HEIGHT - KNOB_SIZE) / 2.0f;
    Image* knob = UIBuilder::CreateImage(switchObject, "Knob", UIStyle::SURFACE, KNOB_SIZE / 2.0f);
    knob->ShadowOffset = 3.0f;
    PlaceAt(knob->GetGameObject(), gap, gap, KNOB_SIZE, KNOB_SIZE);
    auto* knobAnimator = knob->GetGameObject().AddComponent<Animator>();
    // The distance the knob travels: 150 - 64 - 20 = 66. It moves from x = 10 to x = 76 and ends
    // at 140, again 10 units from the end of the track. Computed from the sizes, it stays right
    // when one of them changes.
    knobAnimator->SetController(StandardAnimations::ToggleKnob(SWITCH_WIDTH - KNOB_SIZE - 2.0f * gap));
    knobAnimator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    // The CustomToggle below sits beside the track's animator and is told nothing of the knob;
    // this link is what ties the knob's animation to the track's.
    trackAnimator->AddFollower(knobAnimator);
    auto* toggle = switchObject.AddComponent<CustomToggle>();
    // This is the default state alone. The caller adds the component that connects the toggle to a
    // real setting, such as SoundToggle or CheatsToggle.
    toggle->SetDefaultState(inOn);
    return toggle;
}

void BuildSound(GameObject& ioColumn)
{
    GameObject& card = Card(ioColumn, "Sound", "Settings_SoundHeading", 230.0f);
    Label(card, "SoundTitle", "Settings_Sound", INSET, 110.0f, INNER_WIDTH - SWITCH_WIDTH - 24.0f, 90.0f,
          UIStyle::FONT_BODY, UIStyle::TEXT, true);
    // The same top and height as the title's box, so the switch is centred on the title: 110 + (90
    // - 84) / 2 = 113. The title's width already leaves room for the switch and a gap of 24.
    CustomToggle* toggle = Switch(card, "Sound", 110.0f, 90.0f, true);
    toggle->GetGameObject().AddComponent<SoundToggle>()->SetCustomToggle(toggle);
}

// The hint is long and gets a box of 280 units, from 210 to 490, which leaves 30 below it in the
// card. The switch is off by default, unlike the one for sound.
void BuildResearchTeam(GameObject& ioColumn)
{
    GameObject& card = Card(ioColumn, "ResearchTeam", "Settings_ResearchTeam", 520.0f);
    Label(card, "CheatsTitle", "Settings_Cheats", INSET, 110.0f, INNER_WIDTH - SWITCH_WIDTH - 24.0f, 90.0f,
          UIStyle::FONT_BODY, UIStyle::TEXT, true);
    Label(card, "CheatsHint", "Settings_CheatsHint", INSET, 210.0f, INNER_WIDTH, 280.0f, UIStyle::FONT_SMALL,
          UIStyle::TEXT_MUTED, false);
    CustomToggle* toggle = Switch(card, "Cheats", 110.0f, 90.0f, false);
    auto* cheats = toggle->GetGameObject().AddComponent<CheatsToggle>();
    cheats->SetDisplaySettings(AssetStore::Find<DisplaySettings>("DisplaySettings"));
    cheats->SetCustomToggle(toggle);
}
} // namespace

UIPanel* SettingsPanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "Settings", "Settings_Title", MenuPanelFrame::eArea::Main);
    // A fully transparent background, so the panel behind the scroll view shows between the cards.
    ScrollView* scroll = UIBuilder::CreateScrollView(*frame.Content, "Scroll", Color{0.0f, 0.0f, 0.0f, 0.0f});
    scroll->GetGameObject().GetComponent<RectTransform>()->Stretch();
    GameObject& column = scroll->Content->GetGameObject();
    // The layout group is expected on the content object that CreateScrollView made; it is looked
    // up here, not added.
    auto* layout = column.GetComponent<VerticalLayoutGroup>();
    layout->Padding = {MenuLayout::MARGIN, MenuLayout::MARGIN, 8.0f, 40.0f};
    layout->Spacing = 32.0f;
    BuildLanguages(column);
    BuildMemoryList(column);
    BuildSound(column);
    // The cheats switch is the research team's; a locked study leaves it out.
    const Study* study = Study::Current();
    if (study == nullptr || !study->SettingsLocked)
    {
        BuildResearchTeam(column);
    }
    return frame.Panel;
}
