/*
 * Builds the stage on which the words of a memory list are tested one at a time: an opaque panel
 * with a progress line, a card for the word and three rows of questions. Build makes the widgets
 * and an OldNewTest component, and gives that component the list manager, the option spawner, the
 * confirm button, the word label and the rows. Control then runs both ways: a pressed button calls
 * one of the test's Answer methods, and the test's events open the stage, update the progress line
 * and close the stage again.
 */
#include "OldNewTestStage.h"

#include "MenuLayout.h"

#include "scenes/templates/FadingPanel.h"
#include "scenes/templates/ScreenPlacement.h"
#include "scenes/templates/TemplateText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"
#include "game/memorylist/MemoryListManager.h"
#include "game/memorylist/OldNewTest.h"
#include "game/memorylist/OptionSpawner.h"
#include "game/memorylist/ResponseConfirmButton.h"
#include "game/screens/UIPanel.h"

#include <functional>
#include <string>
#include <utility>

namespace
{
// Places on the task panel, in reference units from its top-left corner (the panel starts under the header).
constexpr float PROGRESS_TOP = 170.0f;
constexpr float PROGRESS_HEIGHT = 100.0f;
constexpr float WORD_TOP = 290.0f;
constexpr float WORD_HEIGHT = 520.0f;
constexpr float WORD_FONT = 130.0f;
constexpr float QUESTION_TOP = 850.0f;
constexpr float QUESTION_HEIGHT = 170.0f;
// 850 + 170 + 20 = 1040 on the panel. Inside a row, which itself starts at QUESTION_TOP, the same
// place is 190.
constexpr float BUTTONS_TOP = QUESTION_TOP + QUESTION_HEIGHT + 20.0f;
constexpr float BIG_BUTTON_HEIGHT = 240.0f;
constexpr float RATING_BUTTON_HEIGHT = 200.0f;
constexpr float GAP = 30.0f;
// Small enough for the longest of the pair ("நினைவிருக்கிறது") to keep it, so both read alike.
constexpr float REMEMBER_KNOW_FONT = 48.0f;
constexpr float CAPTION_TOP_GAP = 16.0f;
constexpr float CAPTION_HEIGHT = 150.0f;

// A wrapping label that gets its text from a localized id and may shrink to SMALLEST_TEXT_SHARE of
// inSize when a translation runs long. Build later looks up the text display added here to fill in
// the progress line's numbers.
TextLabel* Caption(GameObject& ioParent, const char* inName, const char* inTextId, float inSize,
                   eTextAlign inAlign, const Color& inColor)
{
    TextLabel* label = UIBuilder::CreateLabel(ioParent, inName, "", inSize, inAlign, inColor);
    label->Style.Wrap = true;
    label->Style.VerticalAlign = eTextVerticalAlign::Middle;
    label->ShrinkToFit = true;
    label->MinimumSize = inSize * UIStyle::SMALLEST_TEXT_SHARE;
    TemplateText::AddDisplay(*label, inTextId);
    return label;
}

// One question's row: its prompt over the buttons; hidden until the test asks it.
GameObject& Row(GameObject& ioStage, const char* inName, const char* inPromptId)
{
    GameObject* row = UIBuilder::CreateElement(ioStage, inName);
    // The row takes what is left below the card, 1620 - 850 = 770 units. Its children are placed
    // from the row's own corner, so panel positions must have QUESTION_TOP taken off.
    ScreenPlacement::Bottom(*row, MenuLayout::MARGIN, QUESTION_TOP, MenuLayout::CARD_WIDTH,
                            MenuLayout::TASK_HEIGHT - QUESTION_TOP, MenuLayout::TASK_HEIGHT);
    TextLabel* prompt =
        Caption(*row, "Question", inPromptId, UIStyle::FONT_BODY, eTextAlign::Center, UIStyle::TEXT);
    prompt->Style.Bold = true;
    ScreenPlacement::Top(prompt->GetGameObject(), 0.0f, 0.0f, MenuLayout::CARD_WIDTH, QUESTION_HEIGHT);
    row->SetActive(false);
    return *row;
}

Button* BigButton(GameObject& ioRow, const char* inName, const char* inTextId, int inColumn, int inColumns,
                  float inHeight, float inFontSize)
{
    // The columns share 1000 units less the gaps between them: two get (1000 - 30) / 2 = 485 each,
    // four get (1000 - 90) / 4 = 227.5. The fourth of four starts at 3 * 257.5 = 772.5 and ends at
    // 1000, flush with the row.
    const float width = (MenuLayout::CARD_WIDTH - GAP * static_cast<float>(inColumns - 1)) / inColumns;
    // Without a text id the object's name is its caption too; the rating digits use this, as they
    // need no translation.
    Button* button =
        inTextId != nullptr
            ? TemplateText::CreateButton(ioRow, inName, inTextId, UIStyle::PRIMARY, UIStyle::TEXT_ON_PRIMARY)
            : UIBuilder::CreateButton(ioRow, inName, inName, UIStyle::PRIMARY, UIStyle::TEXT_ON_PRIMARY);
    ScreenPlacement::Top(button->GetGameObject(), inColumn * (width + GAP), BUTTONS_TOP - QUESTION_TOP, width,
                         inHeight);
    // Relies on both ways of creating a button giving it a child named "Label".
    TextLabel* label = button->GetGameObject().FindChild("Label")->GetComponent<TextLabel>();
    label->Style.Size = inFontSize;
    label->Style.Bold = true;
    // Taken from FONT_BUTTON and not from inFontSize, so every button here may shrink to the same
    // size, whatever size it starts at.
    label->MinimumSize = UIStyle::FONT_BUTTON * UIStyle::SMALLEST_TEXT_SHARE;
    return button;
}

// A press of the button gives the test its answer.
void Answers(Button& ioButton, OldNewTest& ioTest, std::function<void(OldNewTest&)> inAnswer)
{
    // The listener outlives this call, so the answer is moved into it and the test is held by
    // handle: a press after the test has gone does nothing.
    ioButton.OnClick.AddPersistentListener(
        [test = Handle<OldNewTest>(&ioTest), answer = std::move(inAnswer)]
        {
            if (test)
            {
                answer(*test);
            }
        });
}

struct Hint
{
    // Bare pointers, not copies: the callers pass string literals, which last for the whole run.
    const char* Name;
    const char* TextId;
    eTextAlign Align;
};

// A short line under each half of the row's buttons.
void Hints(GameObject& ioRow, const Hint& inLeft, const Hint& inRight)
{
    // Measured inside the row: 190 down to the buttons, 200 for their height and a gap of 16 give
    // 406, and the hints end at 556 of the row's 770. This counts on RATING_BUTTON_HEIGHT; buttons
    // of BIG_BUTTON_HEIGHT would reach 430 and run into the hints.
    const float top = BUTTONS_TOP - QUESTION_TOP + RATING_BUTTON_HEIGHT + CAPTION_TOP_GAP;
    // (1000 - 30) / 2 = 485, the width of a button in a row of two, so each hint there lines up
    // with its button. In the row of four it spans two buttons and their gap: 227.5 + 30 + 227.5 =
    // 485.
    const float half = (MenuLayout::CARD_WIDTH - GAP) / 2.0f;
    for (const auto& [hint, x] : {std::pair{inLeft, 0.0f}, std::pair{inRight, half + GAP}})
    {
        TextLabel* label =
            Caption(ioRow, hint.Name, hint.TextId, UIStyle::FONT_SMALL, hint.Align, UIStyle::TEXT_MUTED);
        // Both hints start under their buttons, however many lines each takes.
        label->Style.VerticalAlign = eTextVerticalAlign::Top;
        ScreenPlacement::Top(label->GetGameObject(), x, top, half, CAPTION_HEIGHT);
    }
}

GameObject& SeenRow(GameObject& ioStage, OldNewTest& ioTest)
{
    GameObject& row = Row(ioStage, "SeenOrNot", "MemoryList_SeenQuestion");
    // This row has no hints below it, which leaves room for the taller buttons.
    Answers(*BigButton(row, "Seen", "MemoryList_Seen", 0, 2, BIG_BUTTON_HEIGHT, UIStyle::FONT_TITLE), ioTest,
            [](OldNewTest& ioAnswered) { ioAnswered.AnswerSeen(true); });
    Answers(*BigButton(row, "Not seen", "MemoryList_NotSeen", 1, 2, BIG_BUTTON_HEIGHT, UIStyle::FONT_TITLE),
            ioTest, [](OldNewTest& ioAnswered) { ioAnswered.AnswerSeen(false); });
    return row;
}

GameObject& ConfidenceRow(GameObject& ioStage, OldNewTest& ioTest)
{
    GameObject& row = Row(ioStage, "Confidence", "MemoryList_ConfidenceQuestion");
    // Ratings count from 1 and columns from 0, hence rating - 1. The lambda captures rating by
    // value, so each button keeps its own number after the loop has moved on.
    for (int rating = 1; rating <= 4; ++rating)
    {
        Answers(*BigButton(row, std::to_string(rating).c_str(), nullptr, rating - 1, 4, RATING_BUTTON_HEIGHT,
                           UIStyle::FONT_TITLE),
                ioTest, [rating](OldNewTest& ioAnswered) { ioAnswered.AnswerConfidence(rating); });
    }
    Hints(row, {"Low", "MemoryList_ConfidenceLow", eTextAlign::Left},
          {"High", "MemoryList_ConfidenceHigh", eTextAlign::Right});
    return row;
}

GameObject& RememberKnowRow(GameObject& ioStage, OldNewTest& ioTest)
{
    GameObject& row = Row(ioStage, "RememberKnow", "MemoryList_RememberKnowQuestion");
    Answers(
        *BigButton(row, "Remember", "MemoryList_Remember", 0, 2, RATING_BUTTON_HEIGHT, REMEMBER_KNOW_FONT),
        ioTest, [](OldNewTest& ioAnswered) { ioAnswered.AnswerRememberKnow(true); });
    Answers(*BigButton(row, "Know", "MemoryList_Know", 1, 2, RATING_BUTTON_HEIGHT, REMEMBER_KNOW_FONT),
            ioTest, [](OldNewTest& ioAnswered) { ioAnswered.AnswerRememberKnow(false); });
    Hints(row, {"RememberHint", "MemoryList_RememberHint", eTextAlign::Center},
          {"KnowHint", "MemoryList_KnowHint", eTextAlign::Center});
    return row;
}
} // namespace

OldNewTestStage::Parts OldNewTestStage::Build(GameObject& ioRoot, MemoryListManager& ioManager,
                                              OptionSpawner& ioSpawner, ResponseConfirmButton& ioConfirm)
{
    UIPanel* panel = FadingPanel::Create(ioRoot, "Test Stage", false);
    GameObject& stage = panel->GetGameObject();
    // Opaque, so that the list's last word and the title behind it are gone in the frame the test appears.
    UIBuilder::CreateImage(stage, "Backdrop", UIStyle::BACKGROUND)
        ->GetGameObject()
        .GetComponent<RectTransform>()
        ->Stretch();

    // Created after the backdrop, as are all the parts below, because a later child draws above an
    // earlier one; the backdrop would otherwise cover them.
    TextLabel* progress = Caption(stage, "Word Progress", "MemoryList_TestProgress", UIStyle::FONT_BODY,
                                  eTextAlign::Center, UIStyle::TEXT_MUTED);
    ScreenPlacement::Top(progress->GetGameObject(), MenuLayout::MARGIN, PROGRESS_TOP, MenuLayout::CARD_WIDTH,
                         PROGRESS_HEIGHT);
    auto* progressText = progress->GetGameObject().GetComponent<SimpleLocalizedTextDisplay>();

    Image* card = UIBuilder::CreateImage(stage, "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    ScreenPlacement::Middle(card->GetGameObject(), MenuLayout::MARGIN, WORD_TOP, MenuLayout::CARD_WIDTH,
                            WORD_HEIGHT, MenuLayout::TASK_HEIGHT);
    TextLabel* word =
        UIBuilder::CreateLabel(card->GetGameObject(), "Word", "", WORD_FONT, eTextAlign::Center);
    word->Style.Bold = true;
    // The word stays on one line and shrinks when it is too wide, from 130 down to 130 * 0.4 = 52
    // at the least.
    word->Style.Wrap = false;
    word->Style.VerticalAlign = eTextVerticalAlign::Middle;
    word->ShrinkToFit = true;
    word->MinimumSize = WORD_FONT * 0.4f;
    word->GetGameObject().GetComponent<RectTransform>()->Stretch(MenuLayout::INSET, 0.0f, MenuLayout::INSET,
                                                                 0.0f);

    GameObject* testObject = UIBuilder::CreateElement(stage, "Test");
    auto* test = testObject->AddComponent<OldNewTest>();
    test->SetMemoryListDisplay(&ioManager);
    test->SetOptionSpawner(&ioSpawner);
    test->SetConfirmButton(&ioConfirm);
    test->SetWordLabel(word);
    // The buttons in the rows hold the test, so it must exist before the rows are built. C++ does
    // not fix the order in which these three arguments are evaluated, so nothing may depend on the
    // rows' order among the stage's children.
    test->SetQuestionRows(&SeenRow(stage, *test), &ConfidenceRow(stage, *test),
                          &RememberKnowRow(stage, *test));

    test->OnTestStarted.AddListener(
        [panel = Handle<UIPanel>(panel), fade = Handle<ObjectAnimator>(stage.GetComponent<ObjectAnimator>())]
        {
            if (panel && fade)
            {
                // OnOpened comes first, so that ShowAtOnce has the last word on how the panel
                // looks; the other way round, opening could start a fade after it.
                panel->OnOpened();
                // Whole from the first word's first frame: no fade runs inside its timed decision.
                fade->ShowAtOnce();
            }
        });
    test->OnTestFinished.AddListener(panel, &UIPanel::OnClosed);
    test->OnWordShown.AddListener(
        [test = Handle<OldNewTest>(test), progressText = Handle<SimpleLocalizedTextDisplay>(progressText)]
        {
            if (test && progressText)
            {
                // WordIndex counts from 0, the display from 1: in a test of 20 words the first
                // gives 1 and 20, the last, index 19, gives 20 and 20.
                progressText->SetArguments(
                    {std::to_string(test->WordIndex() + 1), std::to_string(test->WordCount())});
            }
        });
    return {panel, test};
}
