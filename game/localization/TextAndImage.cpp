/*
 * Reads a text and a sprite path, both optional and empty by default.
 */
#include "TextAndImage.h"

#include "engine/core/AssetFields.h"

void TextAndImage::Load(const AssetFields& inFields)
{
    _text = inFields.GetOr<std::string>("Text", "");
    _sprite = inFields.GetOr<std::string>("Sprite", "");
}
