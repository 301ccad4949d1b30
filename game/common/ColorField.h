#pragma once

#include "engine/core/AssetFields.h"
#include "engine/render/Color.h"

#include <string>

// A colour field of a data asset, [red, green, blue] or [red, green, blue, alpha] as 0..1; inDefault when the
// field is absent.
Color ReadColorField(const AssetFields& inFields, const std::string& inField, const Color& inDefault);
