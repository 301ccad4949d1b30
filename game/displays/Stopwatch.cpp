/*
 * Adds up frame time while _canTick is set and rewrites the label after each change. StartTimer,
 * ResetTimer and StopTimer switch that flag; stopping keeps the time, the other two clear it.
 */
#include "Stopwatch.h"

#include "game/common/ConversionUtils.h"
#include "game/common/DebugUtils.h"
#include "game/localization/SimpleLocalizedText.h"

#include "engine/core/Time.h"

#include <cstdio>

void Stopwatch::Awake()
{
    TextDisplay::Awake();
    DebugUtils::CheckAssign(_secondText, "_secondText");
}

void Stopwatch::Start()
{
    // Shows the starting time before the first tick.
    UpdateText();
}

void Stopwatch::Update()
{
    if (!_canTick)
    {
        return;
    }
    _timeTicked += Time::DeltaTime();
    UpdateText();
}

void Stopwatch::StartTimer()
{
    _canTick = false;
    _timeTicked = 0.0f;
    UpdateText();
    _canTick = true;
}

void Stopwatch::ResetTimer()
{
    _canTick = false;
    _timeTicked = 0.0f;
    UpdateText();
}

float Stopwatch::StopTimer()
{
    _canTick = false;
    return _timeTicked;
}

std::string Stopwatch::TextFor(float inSeconds) const
{
    if (_prettyDisplay)
    {
        return ConversionUtils::ToMMSS(inSeconds);
    }
    char number[32];
    std::snprintf(number, sizeof(number), "%.2f", static_cast<double>(inSeconds));
    // Number and unit are joined without a space, so any gap in "2.50 s" has to come from the
    // localized text.
    return number + (_secondText != nullptr ? _secondText->GetLocalizedString() : std::string());
}

void Stopwatch::UpdateText()
{
    SetDisplayedText(TextFor(_timeTicked));
}
