#pragma once

#include "game/common/ObjectAnimator.h"
#include "game/localization/TextDisplay.h"

#include "engine/core/Handle.h"

// One shown word of a list: setting its text fades it in, or shows it at once for a clean cut.
class MemoryListWordDisplay : public TextDisplay
{
public:
    void SetDisplayedText(const std::string& inNewText) override;
    void SetCleanCut(bool inCleanCut) { _cleanCut = inCleanCut; }
    void AnimateFadeIn();
    void AnimateFadeOut();

protected:
    void Awake() override;

private:
    Handle<ObjectAnimator> _uiAnimator;
    bool _cleanCut = false;
};
