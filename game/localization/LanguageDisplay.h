#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <string>

// The face of a language button: the language's icon character, its name and its colour.
class LanguageDisplay : public Component
{
public:
    void SetLanguageName(const std::string& inLanguageName);
    void SetLanguageChar(char16_t inLanguageChar);
    void SetLanguageColor(const Color& inLanguageColor);

    // Set up before the object is created (template code), as the editor would.
    void SetParts(TextLabel* inLanguageName, TextLabel* inLanguageChar, Image* inLanguageImage);

protected:
    void Awake() override;

private:
    Handle<TextLabel> _languageName;
    Handle<TextLabel> _languageChar;
    Handle<Image> _languageImage;
};
