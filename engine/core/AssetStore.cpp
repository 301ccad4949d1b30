/*
 * Reads JSON text into typed assets and keeps them in tables that last for the process. ParseFile
 * makes each asset through the factory of its type, loads its fields and collects its references
 * as links. ResolveLinks runs after the parsing, so assets can refer to each other in any order,
 * within a file or across a folder. Types must be registered before their data is parsed, and
 * errors leave as AssetError.
 */
#include "AssetStore.h"

#include "Log.h"
#include "TextFile.h"

#include <algorithm>
#include <filesystem>

namespace
{
// InOrder owns the assets and keeps their load order; ById points into it for lookup. Both must be
// filled together.
struct TypeAssets
{
    std::vector<std::unique_ptr<Asset>> InOrder;
    std::map<std::string, Asset*> ById;
};

std::map<std::string, TypeAssets>& Loaded()
{
    static std::map<std::string, TypeAssets> loaded;
    return loaded;
}
} // namespace

std::map<std::string, AssetStore::Factory>& AssetStore::Factories()
{
    // Built on first use, so a type can be registered during static initialization whatever the
    // order of source files.
    static std::map<std::string, Factory> factories;
    return factories;
}

void AssetStore::LoadFolder(const std::string& inFolder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // The overload with an error code returns false instead of throwing, so a bad path gets the
    // message below.
    if (!fs::is_directory(inFolder, error))
    {
        throw AssetError("Asset folder " + inFolder + " does not exist");
    }
    // Subfolders group the files (texts/ holds one file per screen); messages name a file by its path in the
    // folder.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(inFolder))
    {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
        {
            files.push_back(entry.path().lexically_relative(inFolder));
        }
    }
    // Directory iteration has no set order. Sorting gives the same load order, and the same first
    // error, on each run over the same files.
    std::sort(files.begin(), files.end());
    // One list for the whole folder, so a link may name an asset from a file that is read later.
    std::vector<AssetFields::DeferredLink> links;
    for (const auto& file : files)
    {
        const auto text = TextFile::Read((fs::path(inFolder) / file).string());
        ParseFile(file.generic_string(), text.value_or(""), links);
    }
    ResolveLinks(links);
    Log::Info("Loaded " + std::to_string(files.size()) + " asset files from " + inFolder);
}

void AssetStore::LoadText(const std::string& inFileName, const std::string& inText)
{
    std::vector<AssetFields::DeferredLink> links;
    ParseFile(inFileName, inText, links);
    // Links are resolved before returning, so a text that refers to an asset of a later LoadText
    // call throws.
    ResolveLinks(links);
}

void AssetStore::ParseFile(const std::string& inFileName, const std::string& inText,
                           std::vector<AssetFields::DeferredLink>& inLinks)
{
    nlohmann::json root;
    try
    {
        root = nlohmann::json::parse(inText);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        throw AssetError(inFileName + ": JSON syntax error at byte " + std::to_string(error.byte) + ": " +
                         error.what());
    }
    if (!root.is_object())
    {
        throw AssetError(inFileName + ": expected an object of asset types, found " + root.type_name());
    }
    for (const auto& [typeName, assets] : root.items())
    {
        const auto factory = Factories().find(typeName);
        if (factory == Factories().end())
        {
            throw AssetError(inFileName + ": unknown asset type '" + typeName + "'");
        }
        if (!assets.is_array())
        {
            throw AssetError(inFileName + ": " + typeName + ": expected an array of assets, found " +
                             assets.type_name());
        }
        TypeAssets& loaded = Loaded()[typeName];
        for (std::size_t i = 0; i < assets.size(); ++i)
        {
            const auto& object = assets[i];
            // Counted from 1, so the first asset is #1; the id cannot be used until it has been
            // checked.
            const std::string place = inFileName + ": " + typeName + " #" + std::to_string(i + 1);
            if (!object.is_object())
            {
                throw AssetError(place + ": expected an object, found " + std::string(object.type_name()));
            }
            if (!object.contains("id") || !object["id"].is_string() ||
                object["id"].get<std::string>().empty())
            {
                throw AssetError(place + ": field 'id': missing or not a non-empty string");
            }
            const std::string id = object["id"].get<std::string>();
            // Ids need to be unique within a type only. Assets of earlier loads count too, until
            // Clear.
            if (loaded.ById.count(id) != 0)
            {
                throw AssetError(inFileName + ": " + typeName + " '" + id + "': field 'id': duplicate id");
            }
            std::unique_ptr<Asset> asset = factory->second();
            // Set before Load, so that Id() already works inside it.
            asset->_id = id;
            // The fields refer to the JSON tree that dies with this call, so Load must copy what
            // it wants to keep.
            asset->Load(AssetFields(inFileName, typeName, id, object, inLinks));
            // Reached only when Load did not throw, so a half-filled asset cannot be found. The
            // pointer is taken before the move below empties the unique_ptr.
            loaded.ById[id] = asset.get();
            loaded.InOrder.push_back(std::move(asset));
        }
    }
}

void AssetStore::ResolveLinks(std::vector<AssetFields::DeferredLink>& inLinks)
{
    for (const auto& link : inLinks)
    {
        link(&AssetStore::FindByType);
    }
    inLinks.clear();
}

// Gives null for an unknown type as well as an unknown id; a link turns that into an error, while
// Find hands it to its caller.
Asset* AssetStore::FindByType(const std::string& inTypeName, const std::string& inId)
{
    const auto type = Loaded().find(inTypeName);
    if (type == Loaded().end())
    {
        return nullptr;
    }
    const auto asset = type->second.ById.find(inId);
    return asset == type->second.ById.end() ? nullptr : asset->second;
}

std::vector<Asset*> AssetStore::AllOfType(const std::string& inTypeName)
{
    std::vector<Asset*> result;
    const auto type = Loaded().find(inTypeName);
    if (type != Loaded().end())
    {
        for (const auto& asset : type->second.InOrder)
        {
            result.push_back(asset.get());
        }
    }
    return result;
}

void AssetStore::Clear()
{
    // Destroys the assets, so pointers from Find, Get or All, and links between assets, must not
    // be used afterwards.
    Loaded().clear();
}
