/*
 * Checks and reads the fields of one JSON object, and turns a problem into an AssetError that says
 * where it is. Nested objects become further AssetFields with a longer id and the same list of
 * links. References are not looked up here: LinkLater queues a function that the owner of the list
 * runs with a resolver.
 */
#include "AssetFields.h"

#include "JSONReader.h"

#include <algorithm>

// The object and the link list are held by reference, so both must outlive this reader.
AssetFields::AssetFields(std::string inFile, std::string inType, std::string inId,
                         const nlohmann::json& inObject, std::vector<DeferredLink>& inLinks)
    : _file(std::move(inFile)), _type(std::move(inType)), _id(std::move(inId)), _object(inObject),
      _links(inLinks)
{
}

bool AssetFields::Has(const std::string& inField) const
{
    return _object.contains(inField);
}

std::vector<AssetFields> AssetFields::GetObjects(const std::string& inField) const
{
    if (!Has(inField))
    {
        Fail(inField, "missing");
    }
    const auto& array = _object.at(inField);
    Expect(array.is_array(), inField, "an array of objects", array);
    std::vector<AssetFields> result;
    for (std::size_t i = 0; i < array.size(); ++i)
    {
        // The place stands in for the id in messages: the second entry of Levels in asset Main
        // reads as Main.Levels[1].
        const std::string place = _id + "." + inField + "[" + std::to_string(i) + "]";
        Expect(array[i].is_object(), inField, "an array of objects", array[i]);
        result.emplace_back(_file, _type, place, array[i], _links);
    }
    return result;
}

void AssetFields::RefuseOtherFields(std::initializer_list<const char*> inKnown) const
{
    for (const auto& item : _object.items())
    {
        // A named variable, not a structured binding: clang 14 (the browser build's) cannot capture one.
        const std::string& field = item.key();
        // Comparing through std::string matches the text of the names, not their pointers.
        if (std::none_of(inKnown.begin(), inKnown.end(),
                         [&field](const char* inName) { return field == inName; }))
        {
            Fail(field, "unknown field");
        }
    }
}

std::string AssetFields::Where() const
{
    return _file + ": " + _type + " '" + _id + "'";
}

void AssetFields::Fail(const std::string& inField, const std::string& inProblem) const
{
    throw AssetError(Where() + ": field '" + inField + "': " + inProblem);
}

void AssetFields::Expect(bool inOk, const std::string& inField, const char* inWanted,
                         const nlohmann::json& inValue) const
{
    if (!inOk)
    {
        Fail(inField, std::string("expected ") + inWanted + ", found " + inValue.type_name() + " " +
                          JSONReader::Excerpt(inValue));
    }
}

void AssetFields::LinkLater(const std::string& inField, const std::string& inId,
                            const std::string& inTypeName, std::function<void(Asset*)> inAssign) const
{
    // Taken now and copied into the link, which may run after this reader is gone. What inAssign
    // writes to must still be at the same address by then.
    const std::string where = Where();
    _links.push_back(
        [=](const Resolver& inResolve)
        {
            Asset* target = inResolve(inTypeName, inId);
            if (target == nullptr)
            {
                throw AssetError(where + ": field '" + inField + "': no " + inTypeName + " asset with id '" +
                                 inId + "'");
            }
            inAssign(target);
        });
}
