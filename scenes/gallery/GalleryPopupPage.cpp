/*
 * Builds a card with two buttons that open a confirmation popup and a label that shows the
 * outcome. Build fetches the text assets once and the listeners keep their addresses; Ask turns
 * title and description into strings only at the tap. The popup's callbacks write to the label
 * through a handle, as they run after Ask has returned.
 */
#include "GalleryPopupPage.h"

#include "GalleryLayout.h"

#include "game/localization/SimpleLocalizedText.h"
#include "game/screens/PopupManager.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"

#include <string>

namespace
{
using L = GalleryLayout;

// Returns the address of the stored asset, which the listeners use at every tap, so it must stay
// loaded as long as the page.
const SimpleLocalizedText* Text(const char* inId)
{
    return &AssetStore::Get<SimpleLocalizedText>(inId);
}

// Opens the popup with the texts of the display language of the moment and writes its answer to inAnswer.
void Ask(const SimpleLocalizedText* inTitle, const SimpleLocalizedText* inDescription,
         const SimpleLocalizedText* inConfirm, const SimpleLocalizedText* inReturn,
         Handle<TextLabel> inAnswer)
{
    // Makes a callback that writes one fixed text. It keeps only the pointer to the text, so the
    // text must be a string literal or live as long as the callback.
    const auto answer = [inAnswer](const char* inText)
    {
        return [inAnswer, inText]
        {
            if (TextLabel* label = inAnswer.Get())
            {
                label->SetText(inText);
            }
        };
    };
    // The second pair of brackets runs the callback at once, which replaces the last answer before
    // the popup opens. If the popup closes without running either callback, the label stays at
    // "waiting".
    answer("Answer: waiting")();
    // The title and description go in as finished strings, the button texts as assets. Null for
    // both buttons gives the default Confirm and Cancel.
    PopupManager::PopupConfirmation(inTitle->GetLocalizedString(), inDescription->GetLocalizedString(),
                                    answer("Answer: confirmed ✅"), answer("Answer: cancelled ❌"), inConfirm,
                                    inReturn);
}
} // namespace

GameObject& GalleryPopupPage::Build(GameObject& ioCanvas)
{
    GameObject& page = *UIBuilder::CreateElement(ioCanvas, NAME);
    page.GetComponent<RectTransform>()->Stretch();
    constexpr float HALF = (L::CARD_WIDTH - 3.0f * L::INSET) / 2.0f;
    GameObject& section =
        L::Section(page, "Popup", "Confirmation popup", L::MARGIN, L::PAGE_TOP, L::CARD_WIDTH, 560.0f);
    L::Note(section, "Note",
            "One popup at a time, over the whole screen. Its two buttons answer once; a tap beside the card "
            "closes it without an answer.",
            L::INSET, L::CONTENT_TOP, L::CARD_WIDTH - 2.0f * L::INSET, 150.0f);
    TextLabel* answer =
        UIBuilder::CreateLabel(section, "Answer", "Answer: none yet", UIStyle::FONT_BODY, eTextAlign::Left);
    answer->Style.Bold = true;
    // The rows of the card follow each other: the note ends at 234, the buttons reach from 270 to
    // 390, and the answer from 420 to 500 of 560.
    L::PlaceAt(answer->GetGameObject(), L::INSET, 420.0f, L::CARD_WIDTH - 2.0f * L::INSET, 80.0f);
    const Handle<TextLabel> answerHandle(answer);

    const SimpleLocalizedText* exitTitle = Text("Popup_ExitTitle");
    const SimpleLocalizedText* exitDescription = Text("Popup_ExitDescription");
    Button& confirm = L::ActionButton(section, "Show Popup", "Show popup", L::INSET, 270.0f, HALF, 120.0f);
    // Captures copies of the pointers and the handle, since these locals end with Build.
    confirm.OnClick.AddPersistentListener(
        [=] { Ask(exitTitle, exitDescription, nullptr, nullptr, answerHandle); });

    const SimpleLocalizedText* questionTitle = Text("Popup_ParticipantIDQuestionTitle");
    const SimpleLocalizedText* questionBody = Text("Popup_ParticipantIDQuestionBody");
    const SimpleLocalizedText* yes = Text("Popup_ParticipantIDYes");
    const SimpleLocalizedText* no = Text("Popup_ParticipantIDNo");
    Button& question = L::ActionButton(section, "Ask Question", "Ask yes or no", 2.0f * L::INSET + HALF,
                                       270.0f, HALF, 120.0f);
    question.OnClick.AddPersistentListener([=] { Ask(questionTitle, questionBody, yes, no, answerHandle); });
    return page;
}
