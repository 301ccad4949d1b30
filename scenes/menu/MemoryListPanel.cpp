/*
 * Builds the memory list task's panel and wires it together once, after which its parts work
 * through events. A round start opens the word stage and closes the answer stage; when the words
 * end, the options open, or the old-new test takes over if the running study asks for it. One task
 * object holds the manager, the two spawners and the event hooks, and the stages hand them their
 * timer, stopwatch and containers. Build order matters: elements are layered in the order they are
 * created, and the score connection comes after the panel's own listeners.
 */
#include "MemoryListPanel.h"
#include "MemoryListScore.h"

#include "MenuContext.h"
#include "MenuLayout.h"
#include "MenuNavigation.h"
#include "MenuPanelFrame.h"
#include "OldNewTestStage.h"
#include "SessionCompleteStage.h"
#include "TaskTopBar.h"

#include "scenes/templates/FadingPanel.h"
#include "scenes/templates/ScreenPlacement.h"
#include "scenes/templates/TemplateText.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/common/ObjectAnimator.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/ProgressBar.h"
#include "game/displays/Stopwatch.h"
#include "game/displays/Timer.h"
#include "game/localization/LanguagePack.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"
#include "game/memorylist/MemoryListManager.h"
#include "game/memorylist/MemoryListManagerEventHooks.h"
#include "game/memorylist/MemoryListWordDisplay.h"
#include "game/memorylist/MemoryListWordSpawner.h"
#include "game/memorylist/OldNewTest.h"
#include "game/memorylist/Option.h"
#include "game/memorylist/OptionGrid.h"
#include "game/memorylist/OptionHighlighter.h"
#include "game/memorylist/OptionSpawner.h"
#include "game/memorylist/ResponseConfirmButton.h"
#include "game/screens/GameReturnButton.h"
#include "game/screens/NotificationMessage.h"
#include "game/screens/UIPanel.h"
#include "game/screens/UIPanelUtils.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/Study.h"

#include <array>
#include <string>

namespace
{
// Places on the task panel, in reference units from its top-left corner (the panel starts under the header).
constexpr float LIST_BAR_WIDTH = MenuLayout::CARD_WIDTH - 2.0f * TaskTopBar::BUTTON_WIDTH - 60.0f;
constexpr float STAGE_TOP = 170.0f;
constexpr float WORD_FONT = 120.0f;
constexpr float INSTRUCTION_HEIGHT = 200.0f;
// The options start 10 units under the instruction: 170 + 200 + 10 = 380.
constexpr float OPTIONS_TOP = STAGE_TOP + INSTRUCTION_HEIGHT + 10.0f;
// 1430 is where the options end, not how tall they are: with a top of 380 the height is 1430 - 380
// = 1050. A taller instruction therefore shortens the list and leaves the bottom row its space.
constexpr float OPTIONS_HEIGHT = 1430.0f - OPTIONS_TOP;
constexpr float OPTION_SPACING = 12.0f;
constexpr float OPTION_PADDING = 8.0f;
// Measured back from the panel's reference height, so the row ends 24 units above its lower edge.
constexpr float BOTTOM_ROW_Y = MenuLayout::TASK_HEIGHT - 24.0f - UIStyle::BUTTON_HEIGHT;
constexpr float BORDER_WIDTH = 7.0f;
constexpr float OPTION_RADIUS = 28.0f;

// After "Done" each option shows what the player did with it, by colour and by symbol, in the order of
// OptionHighlighter::eAnswer; the legend above the options names them.
struct AnswerKind
{
    Color BorderColor;
    const char* Symbol;
    const char* LegendTextId;
};
// Indexed by the answer's number both in the legend and in each option's looks, so a reordered
// entry would give an answer the wrong colour, symbol and explanation. The strings are UTF-8
// symbols and text ids, not shown words.
const std::array<AnswerKind, OptionHighlighter::ANSWER_COUNT> ANSWER_KINDS{{
    {Color::FromBytes(40, 170, 110), "✓", "MemoryList_LegendRemembered"},
    {Color::FromBytes(230, 140, 20), "!", "MemoryList_LegendMissed"},
    {Color::FromBytes(225, 60, 80), "✕", "MemoryList_LegendFalselyRemembered"},
    {Color::FromBytes(160, 154, 180), "–", "MemoryList_LegendRightlyLeftOut"},
}};
// The width of the mark's box. The word keeps this much free on both sides, not only on the
// mark's, so it stays centred in its chip and does not shift when the mark appears.
constexpr float MARK_WIDTH = 44.0f;
constexpr OptionSelection SELECTED{UIStyle::PRIMARY_LIGHT, UIStyle::TEXT_ON_PRIMARY, true};
constexpr OptionSelection DESELECTED{UIStyle::SURFACE, UIStyle::TEXT, false};
// Picks ease over a few frames rather than jump.
constexpr float HIGHLIGHT_SPEED = 0.3f;

// Gives the address of a text held by the asset store, for calls that take a pointer; the caller
// does not own it.
const SimpleLocalizedText* Text(const char* inId)
{
    return &AssetStore::Get<SimpleLocalizedText>(inId);
}

// The parts of the word stage that Build still has to connect to the manager, the word spawner and
// the hooks. The pointers do not own anything; the objects belong to the scene.
struct WordStage
{
    UIPanel* Panel;
    GameObject* Words;
    Timer* WordTimer;
    // "List 2 of 5" in a study's session; empty otherwise.
    SimpleLocalizedTextDisplay* ListProgress;
};

// Lays out the card with the space for the words, the timer bar below them and the list progress
// under the card. The words themselves are made later by the word spawner from WordTemplate.
WordStage BuildWordStage(GameObject& ioRoot)
{
    UIPanel* panel = FadingPanel::Create(ioRoot, "Word Stage", true);
    GameObject& stage = panel->GetGameObject();
    Image* card = UIBuilder::CreateImage(stage, "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET;
    ScreenPlacement::Middle(card->GetGameObject(), MenuLayout::MARGIN, 420.0f, MenuLayout::CARD_WIDTH, 560.0f,
                            MenuLayout::TASK_HEIGHT);
    GameObject* words = UIBuilder::CreateElement(card->GetGameObject(), "Words");
    // The insets run left, top, right, bottom. In the card's 560 units this leaves 560 - 60 - 140
    // = 360 for the word, and the larger lower inset keeps it clear of the timer bar.
    words->GetComponent<RectTransform>()->Stretch(MenuLayout::INSET, 60.0f, MenuLayout::INSET, 140.0f);

    ProgressBar* timerBar = DisplayBuilder::CreateProgressBar(card->GetGameObject(), "Word Timer");
    // The bar sits inside a holder, so the holder is placed and the bar moves with it. The same
    // goes for the list's bar in Build.
    timerBar->GetGameObject().Parent()->GetComponent<RectTransform>()->Place(
        {0.5f, 1.0f}, {0.0f, -70.0f}, {DisplayBuilder::BAR_WIDTH, DisplayBuilder::BAR_HEIGHT});
    TextLabel* listProgress = UIBuilder::CreateLabel(stage, "List Progress", "", UIStyle::FONT_BODY,
                                                     eTextAlign::Center, UIStyle::TEXT_MUTED);
    listProgress->Style.Bold = true;
    listProgress->ShrinkToFit = true;
    listProgress->MinimumSize = UIStyle::FONT_BODY * UIStyle::SMALLEST_TEXT_SHARE;
    // It follows the card, which keeps the middle of a tall screen.
    ScreenPlacement::Middle(listProgress->GetGameObject(), MenuLayout::MARGIN, 1010.0f,
                            MenuLayout::CARD_WIDTH, 100.0f, MenuLayout::TASK_HEIGHT);
    // The fields are filled by position, so the order here must follow the declaration of
    // WordStage.
    return {panel, words, DisplayBuilder::AttachTimer(*timerBar),
            TemplateText::AddDisplay(*listProgress, "MemoryList_ListProgress")};
}

// The parts of the answer stage needed after it is built: the scroll view and list go to the
// option spawner, the stopwatch to the manager, and the button gets the confirming component and
// its click listeners.
struct AnswerStage
{
    UIPanel* Panel;
    ScrollView* Scroll;
    GameObject* List;
    Stopwatch* AnswerStopwatch;
    Button* Done;
    // The instruction gives way to the legend of the marks once the answer is confirmed.
    GameObject* Instruction;
    GameObject* Legend;
};

// The four marks and what each means, two by two in the instruction's place.
GameObject* Legend(GameObject& ioStage)
{
    // Takes exactly the instruction's rectangle, so one of the two has to be hidden at any time;
    // showLegend in Build sees to that.
    GameObject* legend = UIBuilder::CreateElement(ioStage, "Legend");
    ScreenPlacement::Top(*legend, MenuLayout::MARGIN, STAGE_TOP, MenuLayout::CARD_WIDTH, INSTRUCTION_HEIGHT);
    const float width = MenuLayout::CARD_WIDTH / 2.0f;
    const float height = INSTRUCTION_HEIGHT / 2.0f;
    for (int i = 0; i < OptionHighlighter::ANSWER_COUNT; ++i)
    {
        // The symbol takes the colour that the option's border will have, so that a legend entry
        // and a marked chip can be matched by either.
        const AnswerKind& kind = ANSWER_KINDS[i];
        GameObject* item = UIBuilder::CreateElement(*legend, std::string("Item") + std::to_string(i + 1));
        // Fills row by row: the remainder gives the column and the whole division the row. The
        // third item, i = 2, lands in column 0 of row 1, the fourth in column 1 of row 1.
        ScreenPlacement::Top(*item, (i % 2) * width, (i / 2) * height, width, height);
        TextLabel* symbol = UIBuilder::CreateLabel(*item, "Symbol", kind.Symbol, UIStyle::FONT_BODY,
                                                   eTextAlign::Center, kind.BorderColor);
        symbol->Style.Bold = true;
        symbol->Style.VerticalAlign = eTextVerticalAlign::Middle;
        ScreenPlacement::Top(symbol->GetGameObject(), 0.0f, 0.0f, 60.0f, height);
        TextLabel* text = UIBuilder::CreateLabel(*item, "Text", "", UIStyle::FONT_SMALL, eTextAlign::Left,
                                                 UIStyle::TEXT);
        text->Style.Wrap = true;
        text->Style.VerticalAlign = eTextVerticalAlign::Middle;
        text->Style.LineSpacing = 0.95f;
        text->ShrinkToFit = true;
        text->MinimumSize = UIStyle::FONT_SMALL * UIStyle::SMALLEST_TEXT_SHARE;
        // Starts 4 units after the symbol's 60 and ends at 64 + width - 72, which is 8 units short
        // of the item's right edge, so neighbouring texts do not touch.
        ScreenPlacement::Top(text->GetGameObject(), 64.0f, 0.0f, width - 72.0f, height);
        TemplateText::AddDisplay(*text, kind.LegendTextId);
    }
    // Hidden from the start, since the marks have no meaning before the answer is confirmed.
    legend->SetActive(false);
    return legend;
}

// Lays out the instruction with the hidden legend in the same place, the scrolling options, and
// the bottom row with stopwatch and "Done". The list stays empty here; the option spawner fills it
// from OptionTemplate.
AnswerStage BuildAnswerStage(GameObject& ioRoot)
{
    UIPanel* panel = FadingPanel::Create(ioRoot, "Answer Stage", false);
    GameObject& stage = panel->GetGameObject();
    TextLabel* instruction =
        UIBuilder::CreateLabel(stage, "Instruction", "", UIStyle::FONT_BODY, eTextAlign::Center);
    instruction->Style.Bold = true;
    instruction->Style.VerticalAlign = eTextVerticalAlign::Middle;
    instruction->ShrinkToFit = true;
    instruction->MinimumSize = UIStyle::FONT_SMALL * 0.75f;
    ScreenPlacement::Top(instruction->GetGameObject(), MenuLayout::MARGIN, STAGE_TOP, MenuLayout::CARD_WIDTH,
                         INSTRUCTION_HEIGHT);
    TemplateText::AddDisplay(*instruction, "MemoryList_Instruction");
    GameObject* legend = Legend(stage);

    ScrollView* scroll = UIBuilder::CreateScrollView(stage, "Options", UIStyle::SURFACE);
    Image* background = scroll->GetGameObject().GetComponent<Image>();
    background->ShadowOffset = UIStyle::SHADOW_OFFSET;
    // Set by insets from the edges instead of a fixed size, so on a panel taller than the
    // reference height the options gain the extra room while the bottom row keeps to the lower
    // edge.
    scroll->GetGameObject().GetComponent<RectTransform>()->Stretch(
        MenuLayout::MARGIN, OPTIONS_TOP, MenuLayout::MARGIN,
        MenuLayout::TASK_HEIGHT - OPTIONS_TOP - OPTIONS_HEIGHT);
    GameObject* list = UIBuilder::CreateElement(scroll->Content->GetGameObject(), "List");
    auto* grid = list->AddComponent<OptionGrid>();
    // The grid's chip height and the height of the mark's box in OptionTemplate come from the same
    // constant; a separate value here would put the mark off the middle of its chip.
    grid->ChipHeight = MemoryListPanel::OPTION_HEIGHT;
    grid->Spacing = OPTION_SPACING;
    grid->Padding = OPTION_PADDING;

    Stopwatch* stopwatch =
        DisplayBuilder::CreateStopwatch(stage, "Answer Time", Text("MemoryList_Seconds"), false);
    ScreenPlacement::Bottom(stopwatch->GetGameObject(), MenuLayout::MARGIN, BOTTOM_ROW_Y + 15.0f, 400.0f,
                            110.0f, MenuLayout::TASK_HEIGHT);
    Button* done = TemplateText::CreateButton(stage, "Done", "MemoryList_Done", UIStyle::PRIMARY,
                                              UIStyle::TEXT_ON_PRIMARY);
    ScreenPlacement::Bottom(done->GetGameObject(), MenuLayout::SCREEN_WIDTH - MenuLayout::MARGIN - 560.0f,
                            BOTTOM_ROW_Y, 560.0f, UIStyle::BUTTON_HEIGHT, MenuLayout::TASK_HEIGHT);
    return {panel, scroll, list, stopwatch, done, &instruction->GetGameObject(), legend};
}

} // namespace

// Returns a recipe that the option spawner can run for each option it needs. It keeps the settings
// pointer, not a copy, so the settings must live as long as the template and the options made from
// it.
Template MemoryListPanel::OptionTemplate(const DisplaySettings* inSettings)
{
    return [inSettings](Scene&, GameObject* inParent) -> GameObject*
    {
        GameObject* object = UIBuilder::CreateElement(*inParent, "Option");
        // Made before the background and 7 units larger on each side, so the background covers its
        // middle and only a rim shows. The radius grows by the same 7 units, from 28 to 35, which
        // keeps the rim evenly wide around the corners.
        Image* border =
            UIBuilder::CreateImage(*object, "Border", UIStyle::FIELD_OUTLINE, OPTION_RADIUS + BORDER_WIDTH);
        border->GetGameObject().GetComponent<RectTransform>()->Stretch(-BORDER_WIDTH, -BORDER_WIDTH,
                                                                       -BORDER_WIDTH, -BORDER_WIDTH);
        // The border reaches beyond the chip, and must not catch presses there.
        border->RaycastTarget = false;
        border->GetGameObject().SetActive(false);
        Image* background =
            UIBuilder::CreateImage(*object, "Background", DESELECTED.BackgroundColor, OPTION_RADIUS);
        background->GetGameObject().GetComponent<RectTransform>()->Stretch();
        background->OutlineWidth = UIStyle::OUTLINE_WIDTH * 0.5f;
        background->OutlineColor = UIStyle::FIELD_OUTLINE;
        TextLabel* label = UIBuilder::CreateLabel(*object, "Label", "", OPTION_FONT, eTextAlign::Center);
        label->Style.Wrap = false;
        label->Style.VerticalAlign = eTextVerticalAlign::Middle;
        // Long Tamil and Malay words, and the cheat-mode marks, shrink to fit their chip.
        label->ShrinkToFit = true;
        // The text may shrink to 40 * 0.55 = 22 units before it no longer fits; wrapping is off,
        // so the word stays on one line.
        label->MinimumSize = OPTION_FONT * 0.55f;
        label->GetGameObject().GetComponent<RectTransform>()->Stretch(MARK_WIDTH, 0.0f, MARK_WIDTH, 0.0f);
        TextLabel* mark = UIBuilder::CreateLabel(*object, "Mark", "", OPTION_FONT, eTextAlign::Center);
        mark->Style.Bold = true;
        mark->Style.VerticalAlign = eTextVerticalAlign::Middle;
        // Offset from the chip's right edge by the mark's width and a gap, 44 + 6 = 50 units.
        mark->GetGameObject().GetComponent<RectTransform>()->Place({1.0f, 0.0f}, {-MARK_WIDTH - 6.0f, 0.0f},
                                                                    {MARK_WIDTH, MemoryListPanel::OPTION_HEIGHT});
        mark->GetGameObject().SetActive(false);

        auto* button = object->AddComponent<Button>();
        button->TargetGraphic = background;
        object->AddComponent<Animator>()->SetController(StandardAnimations::Fade(false));
        object->AddComponent<ObjectAnimator>();
        auto* option = object->AddComponent<Option>();
        option->SetText(label);
        option->SetDisplaySettings(inSettings);
        auto* highlighter = object->AddComponent<OptionHighlighter>();
        highlighter->SetParts(label, background, border, mark);
        // The same table feeds the legend, so the marks on the options and their explanation
        // cannot drift apart. The index is the answer's number in both.
        std::array<OptionHighlighter::AnswerLook, OptionHighlighter::ANSWER_COUNT> looks;
        for (int i = 0; i < OptionHighlighter::ANSWER_COUNT; ++i)
        {
            looks[i] = {ANSWER_KINDS[i].BorderColor, ANSWER_KINDS[i].Symbol};
        }
        highlighter->SetAnswerLooks(looks);
        // The picked look comes first, then the unpicked one. The background above starts with the
        // unpicked colour, so a new option does not first ease in from another colour.
        highlighter->SetSelections(SELECTED, DESELECTED);
        highlighter->SetHighlightSpeed(HIGHLIGHT_SPEED);
        return object;
    };
}

// Like OptionTemplate, a recipe run by a spawner, but with nothing captured. The label's own
// object is the word, without a wrapper: it fills the container, and the fade and the word
// component sit directly on it.
Template MemoryListPanel::WordTemplate()
{
    return [](Scene&, GameObject* inParent) -> GameObject*
    {
        TextLabel* label = UIBuilder::CreateLabel(*inParent, "Word", "", WORD_FONT, eTextAlign::Center);
        label->Style.Bold = true;
        label->Style.Wrap = false;
        label->Style.VerticalAlign = eTextVerticalAlign::Middle;
        label->ShrinkToFit = true;
        // A long word may shrink from 120 to 120 * 0.4 = 48 units, since it is kept on one line.
        label->MinimumSize = WORD_FONT * 0.4f;
        GameObject& object = label->GetGameObject();
        object.GetComponent<RectTransform>()->Stretch();
        object.AddComponent<Animator>()->SetController(StandardAnimations::Fade(false));
        object.AddComponent<ObjectAnimator>();
        object.AddComponent<MemoryListWordDisplay>();
        return &object;
    };
}

// Creates the elements first, then the task's components, then the listeners that join them,
// because each step needs pointers from the one before. Afterwards nothing here runs again except
// the listeners.
UIPanel* MemoryListPanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "MemoryList", "MemoryList_WatchTitle", MenuPanelFrame::eArea::Task);
    GameObject& root = *frame.Root;
    // The title heads the words and makes room for the instruction while the options show.
    frame.Title->Style.Align = eTextAlign::Center;
    frame.Title->Style.Wrap = true;
    frame.Title->Style.VerticalAlign = eTextVerticalAlign::Middle;
    ScreenPlacement::Top(frame.Title->GetGameObject(), MenuLayout::MARGIN, STAGE_TOP, MenuLayout::CARD_WIDTH,
                         INSTRUCTION_HEIGHT);
    auto* titleAnimator = frame.Title->GetGameObject().AddComponent<Animator>();
    titleAnimator->SetController(StandardAnimations::Fade(true));
    // Real time lets the title finish its fade even while the game's time is stopped by a pause.
    titleAnimator->SetUpdateMode(eAnimatorUpdateMode::RealTime);
    auto* titleFade = frame.Title->GetGameObject().AddComponent<ObjectAnimator>();
    // One settings object serves the manager, the word spawner, the options and the confirm
    // button, so they follow the same switches.
    auto* settings = &AssetStore::Get<DisplaySettings>("DisplaySettings");

    const WordStage words = BuildWordStage(root);
    const AnswerStage answer = BuildAnswerStage(root);
    // The old-new test and the end of a session cover the stages, under the task's top row.
    GameObject* overlays = UIBuilder::CreateElement(root, "Overlays");
    // Its place among the root's children sets the layering: after the stages, before the top bar.
    // The screens added to it further down keep that place, so they cover the stages but leave the
    // top bar usable.
    overlays->GetComponent<RectTransform>()->Stretch();
    // Null when no study runs; both flags are then false, which gives the option list with its
    // marks. They are read once, so the panel keeps the mode it was built with.
    const Study* study = Study::Current();
    const bool oldNew = study != nullptr && study->TestMode == Study::eTestMode::OldNew;
    const bool neutral = study != nullptr && study->Feedback == Study::eFeedback::Neutral;

    const TaskTopBar::Parts topBar = TaskTopBar::Create(ioContext, root, "MemoryList_Back", "MemoryList_Pause");
    GameReturnButton* returnButton = topBar.Return;
    ProgressBar* listBar = DisplayBuilder::CreateProgressBar(root, "List Progress");
    // Level with the middle of the top row's buttons. Its width is the card's less both buttons
    // and 60 units, which leaves a gap on either side.
    listBar->GetGameObject().Parent()->GetComponent<RectTransform>()->Place(
        {0.5f, 0.0f}, {0.0f, TaskTopBar::ROW_Y + TaskTopBar::BUTTON_HEIGHT * 0.5f},
        {LIST_BAR_WIDTH, DisplayBuilder::BAR_HEIGHT});
    listBar->SetProgress(0.0f);
    // The bar empties as the test begins: in the word-by-word test it must not glide during the first word.
    listBar->SetSmoothLerp(!oldNew);

    // The manager, spawners and hooks must stay on this one object: MemoryListScore finds the
    // hooks under the panel, then asks the same object for the manager and the option spawner.
    GameObject* task = UIBuilder::CreateElement(root, "Task");
    auto* manager = task->AddComponent<MemoryListManager>();
    auto* spawner = task->AddComponent<OptionSpawner>();
    auto* wordSpawner = task->AddComponent<MemoryListWordSpawner>();
    auto* hooks = task->AddComponent<MemoryListManagerEventHooks>();
    manager->SetDisplaySettings(settings);
    manager->SetOptionSpawner(spawner);
    manager->SetTimer(words.WordTimer);
    manager->SetStopwatch(answer.AnswerStopwatch);
    manager->SetProgressBar(listBar);
    manager->SetLanguagePack(&AssetStore::Get<LanguagePack>("Languages"));
    // The two tests are answered differently, so each has its own tutorial message.
    manager->SetTutorialMessage(
        &AssetStore::Get<NotificationMessage>(oldNew ? "MemoryListOldNewTutorial" : "MemoryListTutorial"));
    manager->SetNoWordPoolsMessage(&AssetStore::Get<NotificationMessage>("NoWordPools"));
    spawner->SetOptionTemplate(OptionTemplate(settings));
    spawner->SetMemoryListDisplay(manager);
    spawner->SetScrollList(answer.List);
    spawner->SetScrollRect(answer.Scroll);
    wordSpawner->SetDisplaySettings(settings);
    wordSpawner->SetMemoryListDisplay(manager);
    wordSpawner->SetWordTemplate(WordTemplate());
    wordSpawner->SetContent(words.Words);

    // This component sits on the button's own object and is also handed to the old-new test stage
    // below, so both kinds of test work with the same confirm.
    auto* confirm = answer.Done->GetGameObject().AddComponent<ResponseConfirmButton>();
    confirm->SetDisplaySettings(settings);
    confirm->SetMemoryListDisplay(manager);
    confirm->SetOptionSpawner(spawner);

    // Runs at each round start, also for a later list, when the answer stage may still be open
    // from the list before; it is closed before the words open.
    hooks->OnRoundStartedHook().AddPersistentListener(answer.Panel, &UIPanel::OnClosed);
    hooks->OnRoundStartedHook().AddPersistentListener(words.Panel, &UIPanel::OnOpened);
    hooks->OnFinishedDisplayingWordsHook().AddPersistentListener(words.Panel, &UIPanel::OnClosed);
    // In the old-new test the answer stage stays closed after the words, and the test stage built
    // below takes its place. Opening both would show the options behind the test.
    if (!oldNew)
    {
        hooks->OnFinishedDisplayingWordsHook().AddPersistentListener(answer.Panel, &UIPanel::OnOpened);
    }
    // The title has the same rectangle as the instruction, so it fades in with the words and out
    // again when they end; otherwise the two texts would overlap.
    hooks->OnRoundStartedHook().AddPersistentListener(titleFade, &ObjectAnimator::FadeIn);
    // Swaps instruction and legend in one step, so that exactly one of them is active. Both
    // handles are tested first, so the swap is not left half done when one object is gone.
    const auto showLegend = [instruction = Handle<GameObject>(answer.Instruction),
                             legend = Handle<GameObject>(answer.Legend)](bool inShown)
    {
        if (instruction && legend)
        {
            instruction->SetActive(!inShown);
            legend->SetActive(inShown);
        }
    };
    if (neutral)
    {
        // A neutral study tells nothing of the answer: the marks of the options are not shown.
        answer.Done->OnClick.AddPersistentListener(answer.Panel, &UIPanel::OnClosed);
    }
    else
    {
        answer.Done->OnClick.AddPersistentListener([showLegend] { showLegend(true); });
    }
    // Undoes the swap made by "Done"; without it the next list would open under the legend of the
    // last one.
    hooks->OnRoundStartedHook().AddPersistentListener([showLegend] { showLegend(false); });
    hooks->OnFinishedDisplayingWordsHook().AddPersistentListener(titleFade, &ObjectAnimator::FadeOut);

    const OldNewTestStage::Parts test = OldNewTestStage::Build(*overlays, *manager, *spawner, *confirm);
    // Refreshes the line at each round start, when the manager's list number may have moved on.
    // The arguments fill the text by position, number before count: 2 and 5 give "List 2 of 5".
    // Outside a session the line is hidden.
    hooks->OnRoundStartedHook().AddPersistentListener(
        [manager = Handle<MemoryListManager>(manager),
         progress = Handle<SimpleLocalizedTextDisplay>(words.ListProgress)]
        {
            if (manager && progress)
            {
                progress->GetGameObject().SetActive(manager->InSession());
                progress->SetArguments(
                    {std::to_string(manager->ListIndex()), std::to_string(manager->ListCount())});
            }
        });
    const SessionCompleteStage::Parts sessionEnd = SessionCompleteStage::Build(*overlays);
    manager->OnSessionCompleted.AddListener(sessionEnd.Panel, &UIPanel::OnOpened);
    // A top bar part with nothing to do on a stage is hidden while it shows: the list's bar, which stays
    // empty through the word-by-word test, and "Pause" once the session is over.
    UIPanelUtils::HideWhileOpen(*test.Panel, listBar->GetGameObject().Parent());
    UIPanelUtils::HideWhileOpen(*sessionEnd.Panel, &topBar.Pause->GetGameObject());

    // Bound to this task's name, so playing another task does not start a list here.
    ioContext.Navigation.OnTaskPlay(TASK).AddListener(manager, &MemoryListManager::StartMemoryList);
    // Captured as a plain pointer below, without a handle to test, so the navigation must outlive
    // the return button.
    MenuNavigation* navigation = &ioContext.Navigation;
    // Leaves the task from whatever stage it is in and puts the panel back to its opening state:
    // first the overlays close, then the round is reset, then the stages are set, and last the
    // menu goes home. Each group is tested separately, so a missing part does not stop the rest.
    returnButton->OnClick().AddPersistentListener(
        [manager = Handle<MemoryListManager>(manager), spawner = Handle<OptionSpawner>(spawner),
         wordSpawner = Handle<MemoryListWordSpawner>(wordSpawner),
         answerPanel = Handle<UIPanel>(answer.Panel), wordPanel = Handle<UIPanel>(words.Panel),
         titleFade = Handle<ObjectAnimator>(titleFade), sessionEndPanel = Handle<UIPanel>(sessionEnd.Panel),
         test = Handle<OldNewTest>(test.Test), testPanel = Handle<UIPanel>(test.Panel), navigation]
        {
            // The test is stopped before its panel closes, so it does not run on unseen. Both
            // steps are skipped when the test is not open.
            if (test && testPanel && testPanel->Opened())
            {
                test->Stop();
                testPanel->OnClosed();
            }
            if (sessionEndPanel && sessionEndPanel->Opened())
            {
                sessionEndPanel->OnClosed();
            }
            if (manager && spawner && wordSpawner)
            {
                // Options and words are cleared along with the round, so nothing of an abandoned
                // list remains when the task is opened again.
                manager->ResetRound();
                spawner->ClearOptions();
                wordSpawner->ClearAllWords();
            }
            if (answerPanel && wordPanel && titleFade)
            {
                // The word stage and the title are what a new round begins with, so the panel is
                // left that way even if the player quit while answering.
                answerPanel->OnClosed();
                wordPanel->OnOpened();
                titleFade->FadeIn();
            }
            // A task left while paused leaves game time running.
            navigation->Resume();
            navigation->ReturnHome();
        });
    // Leaves through the return button instead of calling the navigation, so that the clean-up
    // lives in one place.
    sessionEnd.Home->OnClick.AddPersistentListener(
        [returnButton = Handle<GameReturnButton>(returnButton)]
        {
            if (returnButton)
            {
                returnButton->Return();
            }
        });
    // Last, so that the answer's own listeners above have run when the score panel opens.
    MemoryListScore::Connect(ioContext, frame.Panel->GetGameObject());
    return frame.Panel;
}

// Describes the task to the menu. The name must be the one that Build uses for the play event and
// that the continue step passes to StartRound, or the button and the next list would not reach
// this manager.
TaskModule MemoryListTask()
{
    TaskModule task;
    task.Name = MemoryListPanel::TASK;
    task.Emoji = "📝";
    task.TextId = "Home_MemoryList";
    task.Left = Color::FromBytes(94, 76, 222);
    task.Right = Color::FromBytes(143, 124, 255);
    task.BuildPanel = &MemoryListPanel::Build;
    // The next list of the session, or the session's end.
    task.ContinueAfterScore = [](MenuNavigation& ioNavigation)
    { ioNavigation.StartRound(MemoryListPanel::TASK); };
    return task;
}
