/*
 * Fills a badge from its fields; a missing colour or platform keeps the value the member already
 * has.
 */
#include "PlatformIcon.h"

#include "ColorField.h"

void PlatformIcon::Load(const AssetFields& inFields)
{
    BackgroundColor = ReadColorField(inFields, "BackgroundColor", BackgroundColor);
    Sprite = inFields.GetOr<std::string>("Sprite", "");
    Platform = inFields.GetOr<std::string>("Platform", Platform);
    URL = inFields.GetOr<std::string>("URL", "");
}
