// Text typed into the page's hidden text field, which a phone needs focused to show its keyboard, reaches the
// game as the keyboard's own text and key events would. The page calls these (web/shell.js).
#include <SDL.h>

#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace
{
// A text event holds at most SDL_TEXTINPUTEVENT_TEXT_SIZE - 1 bytes; longer text is cut between characters.
std::size_t ChunkEnd(std::string_view inText)
{
    const std::size_t longest = std::min(inText.size(), std::size_t{SDL_TEXTINPUTEVENT_TEXT_SIZE - 1});
    std::size_t end = longest;
    while (end < inText.size() && end > 0 && (static_cast<unsigned char>(inText[end]) & 0xC0) == 0x80)
    {
        --end;
    }
    // Not UTF-8 at all: cut anywhere rather than never.
    return end > 0 ? end : longest;
}
} // namespace

extern "C"
{
    EMSCRIPTEN_KEEPALIVE void SolvenneTypeText(const char* inText)
    {
        std::string_view rest(inText);
        while (!rest.empty())
        {
            const std::size_t end = ChunkEnd(rest);
            SDL_Event event{};
            event.text.type = SDL_TEXTINPUT;
            event.text.timestamp = SDL_GetTicks();
            std::memcpy(event.text.text, rest.data(), end);
            SDL_PushEvent(&event);
            rest.remove_prefix(end);
        }
    }

    // inKey: an SDL key code (backspace, return).
    EMSCRIPTEN_KEEPALIVE void SolvenneTypeKey(int inKey)
    {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
        {
            SDL_Event event{};
            event.key.type = type;
            event.key.timestamp = SDL_GetTicks();
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = inKey;
            event.key.keysym.scancode = SDL_GetScancodeFromKey(inKey);
            SDL_PushEvent(&event);
        }
    }
}
