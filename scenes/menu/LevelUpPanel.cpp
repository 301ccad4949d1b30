/*
 * Lays a full-screen gradient and a centred card on a fading panel, then adds the sound and the
 * LevelUpCelebration to the panel's root. The celebration gets the panel, the text display of the
 * level line and the audio source, and is what the caller receives. The gradient image is also the
 * close button, so the card above it is kept out of the touches.
 */
#include "LevelUpPanel.h"

#include "MenuContext.h"

#include "scenes/templates/FadingPanel.h"
#include "scenes/templates/GameSounds.h"
#include "scenes/templates/TemplateText.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIStyle.h"
#include "game/screens/LevelUpCelebration.h"
#include "game/screens/UIPanel.h"

namespace
{
constexpr float CARD_WIDTH = 880.0f;
constexpr float CARD_HEIGHT = 1000.0f;
constexpr float PADDING = 56.0f;
// The last byte is the alpha: 235 of 255 lets a little of the screen below show through the burst.
const Color BURST_LEFT = Color::FromBytes(94, 76, 222, 235);
const Color BURST_RIGHT = Color::FromBytes(236, 96, 170, 235);
} // namespace

// Sets the moment up without starting it: nothing here opens the panel or plays the fanfare. The
// panel hangs on the canvas root itself and not in the container of the menu's panels, as it
// belongs to none of them.
LevelUpCelebration* LevelUpPanel::Build(MenuContext& ioContext)
{
    UIPanel* panel = FadingPanel::Create(ioContext.CanvasRoot, "LevelUp");
    GameObject* root = &panel->GetGameObject();

    // The whole screen takes the tap that closes it.
    Image* burst = UIBuilder::CreateImage(*root, "Burst", Color{});
    burst->GetGameObject().GetComponent<RectTransform>()->Stretch();
    auto* gradient = burst->GetGameObject().AddComponent<UIGradient>();
    gradient->FirstColor = BURST_LEFT;
    gradient->SecondColor = BURST_RIGHT;
    auto* close = burst->GetGameObject().AddComponent<Button>();
    close->TargetGraphic = burst;
    // The pressed tint equals the normal one, so the whole screen does not darken under the
    // finger.
    close->PressedTint = UIStyle::NORMAL_TINT;
    close->OnClick.AddPersistentListener(panel, &UIPanel::Close);

    Image* card = UIBuilder::CreateImage(*root, "Card", UIStyle::SURFACE, UIStyle::CORNER_RADIUS);
    card->ShadowOffset = UIStyle::SHADOW_OFFSET * 2.0f;
    // Without this the card would take the taps in the middle of the screen and they would not
    // close the panel.
    card->RaycastTarget = false;
    GameObject& cardObject = card->GetGameObject();
    cardObject.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {CARD_WIDTH, CARD_HEIGHT});
    TextLabel* picture = UIBuilder::CreateLabel(cardObject, "Picture", "🏆", 220.0f);
    // The rows are placed by hand from the card's top: picture 60 to 340, title 380 to 530, level
    // 540 to 730, hint 750 to 940, which leaves 60 below. Their width is 880 - 2 * 56 = 768. A
    // taller row has to push the later ones down.
    picture->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {PADDING, 60.0f},
                                                                  {CARD_WIDTH - 2.0f * PADDING, 280.0f});
    TextLabel* title = UIBuilder::CreateLabel(cardObject, "Title", "", UIStyle::FONT_TITLE * 1.2f,
                                              eTextAlign::Center, UIStyle::PRIMARY);
    title->Style.Bold = true;
    title->ShrinkToFit = true;
    title->MinimumSize = title->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
    title->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {PADDING, 380.0f},
                                                                {CARD_WIDTH - 2.0f * PADDING, 150.0f});
    TemplateText::AddDisplay(*title, "Menu_LevelUp");
    TextLabel* level = UIBuilder::CreateLabel(cardObject, "Level", "", UIStyle::FONT_TITLE, eTextAlign::Center,
                                              UIStyle::ACCENT);
    level->Style.Bold = true;
    level->ShrinkToFit = true;
    level->MinimumSize = level->Style.Size * UIStyle::SMALLEST_TEXT_SHARE;
    level->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {PADDING, 540.0f},
                                                                {CARD_WIDTH - 2.0f * PADDING, 190.0f});
    // This display is the only one kept, because its line depends on the level reached; the title
    // and the hint show fixed texts.
    SimpleLocalizedTextDisplay* levelText = TemplateText::AddDisplay(*level, "Menu_LevelReached");
    TextLabel* hint = UIBuilder::CreateLabel(cardObject, "Hint", "", UIStyle::FONT_BODY, eTextAlign::Center,
                                             UIStyle::TEXT_MUTED);
    // The hint may take several lines within its 190 of height, and shrinks as well when that is
    // not enough.
    hint->Style.Wrap = true;
    hint->ShrinkToFit = true;
    hint->MinimumSize = UIStyle::FONT_BODY * UIStyle::SMALLEST_TEXT_SHARE;
    hint->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {PADDING, 750.0f},
                                                               {CARD_WIDTH - 2.0f * PADDING, 190.0f});
    TemplateText::AddDisplay(*hint, "Menu_LevelUpHint");

    auto* fanfare = root->AddComponent<AudioSource>();
    fanfare->Clip = GameSounds::LevelUp();
    fanfare->Volume = 0.8f;
    auto* celebration = root->AddComponent<LevelUpCelebration>();
    // Comes last, as the celebration needs the panel, the level text and the audio source to
    // exist.
    celebration->SetParts(panel, levelText, fanfare);
    return celebration;
}
