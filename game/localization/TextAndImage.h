#pragma once

#include "engine/core/Asset.h"

#include <string>

// A text with a picture, made in data:
//   { "TextAndImage": [ { "id": "...", "Text": "...", "Sprite": "sprites/diamond.png" } ] }
// The picture is a file of the asset folder, loaded by whoever draws it.
class TextAndImage : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "TextAndImage";

    const std::string& Text() const { return _text; }
    const std::string& Sprite() const { return _sprite; }

    void Load(const AssetFields& inFields) override;

private:
    std::string _text;
    std::string _sprite;
};
