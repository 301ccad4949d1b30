/*
 * Holds a colour as floats for blending and turns it into bytes for SDL. Channels may leave 0..1
 * in between, since Lerp does not limit inT; ToByte brings them back into range.
 */
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>

// A colour with float channels 0..1, as the UI and animation layers blend them.
struct Color
{
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    static constexpr Color FromBytes(std::uint8_t inR, std::uint8_t inG, std::uint8_t inB,
                                     std::uint8_t inA = 255)
    {
        return {inR / 255.0f, inG / 255.0f, inB / 255.0f, inA / 255.0f};
    }

    constexpr Color WithAlpha(float inAlpha) const { return {R, G, B, inAlpha}; }

    SDL_Color ToSDL() const { return {ToByte(R), ToByte(G), ToByte(B), ToByte(A)}; }

    static Color Lerp(const Color& inFrom, const Color& inTo, float inT)
    {
        return {inFrom.R + (inTo.R - inFrom.R) * inT, inFrom.G + (inTo.G - inFrom.G) * inT,
                inFrom.B + (inTo.B - inFrom.B) * inT, inFrom.A + (inTo.A - inFrom.A) * inT};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    static std::uint8_t ToByte(float inValue)
    {
        // Clamping comes first because converting an out-of-range float to a byte is undefined.
        // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>(std::clamp(inValue, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};
