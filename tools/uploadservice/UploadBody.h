#pragma once

#include "game/research/DataSender.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

// Why a request's records are refused: the reason, and where it lies as far as it is known.
struct UploadRejection
{
    std::string Error;
    std::string File;             // the record file's name, as the request gives it
    std::optional<size_t> Record; // the record's index in the file's "Items", from 0
    std::string Field;            // the record's member
};

// The records of one upload request, read from its JSON body {"Installation": "<GUID>", "Records":
// {"<record file name>": <the file's JSON object>, ...}} and checked as `solvenne check` checks them, each
// text also against its database column. Every record type registered with RecordTypes is taken, by its
// file name. A request is taken whole or not at all.
struct UploadBody
{
    std::string Installation;
    // The rows of every registered type, in upload order; empty for a file the request does not carry.
    std::vector<DataSender::TableRows> Tables;

    size_t RecordCount() const;
    // The installation identifiers of the records.
    std::set<std::string> Identifiers() const;

    // Fills outBody; the reason when anything of it is refused.
    static std::optional<UploadRejection> Read(const std::string& inBody, UploadBody& outBody);
};
