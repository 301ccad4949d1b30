#pragma once

#include "AssetError.h"

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

class Asset;

// One asset's JSON object, read field by field with its place in the files for error messages.
class AssetFields
{
public:
    using Resolver = std::function<Asset*(const std::string& inTypeName, const std::string& inId)>;
    using DeferredLink = std::function<void(const Resolver&)>;

    AssetFields(std::string inFile, std::string inType, std::string inId, const nlohmann::json& inObject,
                std::vector<DeferredLink>& inLinks);

    bool Has(const std::string& inField) const;

    // A required field; throws AssetError when it is missing or of another type.
    template <class T> T Get(const std::string& inField) const
    {
        if (!Has(inField))
        {
            Fail(inField, "missing");
        }
        return Convert<T>(_object.at(inField), inField);
    }

    // An optional field; a present field of another type is still an error.
    template <class T> T GetOr(const std::string& inField, T inDefault) const
    {
        return Has(inField) ? Convert<T>(_object.at(inField), inField) : inDefault;
    }

    // Nested objects (for example the levels of a level list), each read with the same error context.
    std::vector<AssetFields> GetObjects(const std::string& inField) const;

    // A reference by id to another asset of type T, resolved once every file is loaded.
    template <class T> void GetReference(const std::string& inField, T*& outTarget) const
    {
        const std::string id = Get<std::string>(inField);
        LinkLater(inField, id, T::TYPE_NAME,
                  [&outTarget](Asset* inAsset) { outTarget = static_cast<T*>(inAsset); });
    }

    template <class T> void GetReferences(const std::string& inField, std::vector<T*>& outTargets) const
    {
        const auto ids = Get<std::vector<std::string>>(inField);
        outTargets.assign(ids.size(), nullptr);
        for (std::size_t i = 0; i < ids.size(); ++i)
        {
            LinkLater(inField, ids[i], T::TYPE_NAME,
                      [&outTargets, i](Asset* inAsset) { outTargets[i] = static_cast<T*>(inAsset); });
        }
    }

    // Fails naming the first field of the object that is not among the given ones.
    void RefuseOtherFields(std::initializer_list<const char*> inKnown) const;

    [[noreturn]] void Fail(const std::string& inField, const std::string& inProblem) const;
    std::string Where() const;

private:
    template <class T> T Convert(const nlohmann::json& inValue, const std::string& inField) const
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            Expect(inValue.is_boolean(), inField, "a boolean", inValue);
            return inValue.get<bool>();
        }
        else if constexpr (std::is_integral_v<T>)
        {
            Expect(inValue.is_number_integer(), inField, "an integer", inValue);
            return inValue.get<T>();
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            Expect(inValue.is_number(), inField, "a number", inValue);
            return inValue.get<T>();
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            Expect(inValue.is_string(), inField, "a string", inValue);
            return inValue.get<std::string>();
        }
        else if constexpr (std::is_enum_v<T>)
        {
            Expect(inValue.is_number_integer(), inField, "an integer", inValue);
            return static_cast<T>(inValue.get<int>());
        }
        else
        {
            Expect(inValue.is_array(), inField, "an array", inValue);
            T result;
            for (const auto& element : inValue)
            {
                result.push_back(Convert<typename T::value_type>(element, inField));
            }
            return result;
        }
    }

    void Expect(bool inOk, const std::string& inField, const char* inWanted,
                const nlohmann::json& inValue) const;
    void LinkLater(const std::string& inField, const std::string& inId, const std::string& inTypeName,
                   std::function<void(Asset*)> inAssign) const;

    std::string _file;
    std::string _type;
    std::string _id;
    const nlohmann::json& _object;
    std::vector<DeferredLink>& _links;
};
