/*
 * Reads a colour from an asset's list of floats, reporting a list of the wrong length against its
 * field.
 */
#include "ColorField.h"

#include <vector>

Color ReadColorField(const AssetFields& inFields, const std::string& inField, const Color& inDefault)
{
    if (!inFields.Has(inField))
    {
        return inDefault;
    }
    const std::vector<float> channels = inFields.Get<std::vector<float>>(inField);
    if (channels.size() != 3 && channels.size() != 4)
    {
        inFields.Fail(inField, "a colour is [red, green, blue] or [red, green, blue, alpha]");
    }
    // Three channels mean an opaque colour.
    return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
}
