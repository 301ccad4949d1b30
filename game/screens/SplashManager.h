#pragma once

#include "SceneField.h"
#include "UIPanelSequencer.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class SimpleLocalizedText;

// The first-start road: on a first start it saves a new installation identifier and walks the splash panels,
// asks for the participant ID and has it checked; every other start goes straight on. Its end clears the
// first-start flag and loads the next scene behind the loading screen.
class SplashManager : public Component
{
public:
    static constexpr int TARGET_FRAME_RATE = 120;

    // The texts of the two questions, as the editor assigns them.
    struct Texts
    {
        const SimpleLocalizedText* ParticipantIDTitle = nullptr;
        const SimpleLocalizedText* ParticipantIDBody = nullptr;
        const SimpleLocalizedText* YesText = nullptr;
        const SimpleLocalizedText* NoText = nullptr;
        const SimpleLocalizedText* ConfirmDetailsText = nullptr;
        const SimpleLocalizedText* ParticipantID = nullptr;
    };

    // Asks whether the player has a participant ID: yes shows the next panel, no ends the splash.
    void PromptParticipantID();
    // Shows the entered ID for checking: confirming ends the splash, returning leaves the entry as it is.
    void PromptVerifyParticipantID();

    // Raised when the manager first becomes active, after the skip decision.
    SceneEvent<>& OnStart() { return _onStart; }

    // Set up before the object is created (template code), as the editor would.
    void SetSequencer(UIPanelSequencer* inSequencer) { _sequencer = inSequencer; }
    void SetSceneToLoad(SceneField inScene) { _sceneToLoad = std::move(inScene); }
    void SetTexts(const Texts& inTexts);

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleEndOfUIPanels();

    Handle<UIPanelSequencer> _sequencer;
    SceneField _sceneToLoad;
    const SimpleLocalizedText* _participantIDTitle = nullptr;
    const SimpleLocalizedText* _particpantIDBody = nullptr;
    const SimpleLocalizedText* _yesText = nullptr;
    const SimpleLocalizedText* _noText = nullptr;
    const SimpleLocalizedText* _confirmDetailsText = nullptr;
    const SimpleLocalizedText* _participantID = nullptr;
    SceneEvent<> _onStart;
};
