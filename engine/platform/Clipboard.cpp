/*
 * Passes text to and from SDL's clipboard, logging a refused write and turning a failed read into
 * an empty string.
 */
#include "Clipboard.h"

#include "engine/core/Log.h"

#include <SDL.h>

bool Clipboard::SetText(const std::string& inText)
{
    if (SDL_SetClipboardText(inText.c_str()) != 0)
    {
        Log::Warning(std::string("Could not put the text on the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard::GetText()
{
    char* text = SDL_GetClipboardText();
    if (text == nullptr)
    {
        return {};
    }
    // Copied first, because SDL's buffer has to be given back with SDL_free.
    std::string copy(text);
    SDL_free(text);
    return copy;
}
