#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

class Dropdown;
class InputField;
class TextLabel;

// The gallery's working controls: the tap button counts its taps, and the greeting follows the name typed in
// the field in the language chosen in the drop-down.
class GalleryControls : public Component
{
public:
    Handle<TextLabel> TapCount;
    Handle<TextLabel> Greeting;
    Handle<InputField> NameField;
    Handle<Dropdown> Language;

    // The drop-down's options, in the order of the greetings.
    static const char* const LANGUAGES[4];

    void OnTapped();
    void OnNameChanged(std::string inName);
    void OnLanguageChanged(int inLanguage);

    // "Hello, Ana! 👋", or without a name "Hello! 👋", in the language of the index (English outside 0..3).
    static std::string GreetingFor(int inLanguage, const std::string& inName);

protected:
    void Start() override;

private:
    void RefreshGreeting();

    int _taps = 0;
};
