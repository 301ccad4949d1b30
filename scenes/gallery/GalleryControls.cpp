/*
 * Counts taps and keeps a greeting in step with the name field and the language dropdown. The
 * change handlers ignore their arguments and reread both widgets through one refresh, which Start
 * also uses for the first text.
 */
#include "GalleryControls.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

namespace
{
// Before and After touch the name directly, so they carry their own spaces and punctuation.
struct GreetingWords
{
    const char* Alone;
    const char* Before;
    const char* After;
};

// "Hello" alone, and the words around a name.
constexpr GreetingWords GREETINGS[] = {{"Hello! 👋", "Hello, ", "! 👋"},
                                       {"你好！👋", "你好，", "！👋"},
                                       {"Helo! 👋", "Helo, ", "! 👋"},
                                       {"வணக்கம்! 👋", "வணக்கம், ", "! 👋"}};
} // namespace

// Has to keep the order of GREETINGS, because the dropdown's index selects the greeting.
const char* const GalleryControls::LANGUAGES[4] = {"English", "中文", "Bahasa Melayu", "தமிழ்"};

void GalleryControls::Start()
{
    RefreshGreeting();
}

void GalleryControls::OnTapped()
{
    ++_taps;
    if (TapCount)
    {
        TapCount->SetText("Taps: " + std::to_string(_taps));
    }
}

void GalleryControls::OnNameChanged(std::string)
{
    RefreshGreeting();
}

void GalleryControls::OnLanguageChanged(int)
{
    RefreshGreeting();
}

std::string GalleryControls::GreetingFor(int inLanguage, const std::string& inName)
{
    // An index outside 0 to 3 falls back to English.
    const GreetingWords& greeting = GREETINGS[inLanguage >= 0 && inLanguage < 4 ? inLanguage : 0];
    // Language 0 with the name Sam gives "Hello, Sam! 👋"; an empty name gives "Hello! 👋".
    return inName.empty() ? greeting.Alone : greeting.Before + inName + greeting.After;
}

void GalleryControls::RefreshGreeting()
{
    if (Greeting)
    {
        // A missing dropdown counts as language 0 and a missing field as an empty name.
        Greeting->SetText(GreetingFor(Language ? Language->Value() : 0, NameField ? NameField->Text() : ""));
    }
}
