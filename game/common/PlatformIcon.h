#pragma once

#include "engine/core/Asset.h"
#include "engine/render/Color.h"

#include <string>

// A store or platform badge, made in data; its picture is an emoji and its platform the name SDL gives it:
//   { "PlatformIcon": [ { "id": "AndroidBadge", "Platform": "Android", "Sprite": "🤖",
//                         "BackgroundColor": [0.24, 0.86, 0.52] } ] }
// The link is the deployment's: the scene that shows the badge sets URL from its settings.
class PlatformIcon : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "PlatformIcon";

    Color BackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string Sprite;
    std::string Platform = "Windows";
    std::string URL;

    void Load(const AssetFields& inFields) override;
};
