#pragma once

#include <string>

class AssetFields;

// Base of every data asset: a plain class filled from assets/*.json and referenced by its id.
class Asset
{
public:
    virtual ~Asset() = default;
    const std::string& Id() const { return _id; }

    // Fills the asset from its JSON object; a missing or mistyped field throws AssetError through inFields.
    virtual void Load(const AssetFields& inFields) = 0;

private:
    friend class AssetStore;
    std::string _id;
};
