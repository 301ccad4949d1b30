#pragma once

#include "Asset.h"
#include "AssetError.h"
#include "AssetFields.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Owns every data asset for the whole process. Each file of the asset folder is a JSON object whose members
// are type names, each holding an array of assets with an "id":
//   { "WordPool": [ { "id": "English_1", "Words": "..." } ] }
// Types are registered before loading; each type T derives from Asset and names itself with T::TYPE_NAME.
class AssetStore
{
public:
    template <class T> static void RegisterType()
    {
        Factories()[T::TYPE_NAME] = [] { return std::unique_ptr<Asset>(std::make_unique<T>()); };
    }

    // Loads every *.json file of the folder and its subfolders, in path order. Throws AssetError naming the
    // file (by its path in the folder, such as texts/menu.json), asset and field.
    static void LoadFolder(const std::string& inFolder);
    // Loads one file's text; the name is used in messages. Links to other assets are resolved against all
    // loaded.
    static void LoadText(const std::string& inFileName, const std::string& inText);

    template <class T> static T* Find(const std::string& inId)
    {
        return static_cast<T*>(FindByType(T::TYPE_NAME, inId));
    }

    // Throws AssetError when no asset of that type has the id.
    template <class T> static T& Get(const std::string& inId)
    {
        T* asset = Find<T>(inId);
        if (asset == nullptr)
        {
            throw AssetError(std::string("No ") + T::TYPE_NAME + " asset with id '" + inId + "'");
        }
        return *asset;
    }

    // Every asset of the type, in load order.
    template <class T> static std::vector<T*> All()
    {
        std::vector<T*> result;
        for (Asset* asset : AllOfType(T::TYPE_NAME))
        {
            result.push_back(static_cast<T*>(asset));
        }
        return result;
    }

    // Drops every asset; registered types stay.
    static void Clear();

private:
    using Factory = std::function<std::unique_ptr<Asset>()>;
    static std::map<std::string, Factory>& Factories();
    static Asset* FindByType(const std::string& inTypeName, const std::string& inId);
    static std::vector<Asset*> AllOfType(const std::string& inTypeName);
    static void ParseFile(const std::string& inFileName, const std::string& inText,
                          std::vector<AssetFields::DeferredLink>& inLinks);
    static void ResolveLinks(std::vector<AssetFields::DeferredLink>& inLinks);
};
