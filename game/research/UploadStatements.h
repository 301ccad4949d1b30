#pragma once

#include "ResearchRow.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The statements that put many rows of one research table into the database at once, so that an upload
// over a mobile network costs a few round trips rather than one per record.
class UploadStatements
{
public:
    // SQL Server takes at most 2,100 parameters a call, and the call of sp_executesql that carries a
    // statement spends two of them on the statement's text and its parameter declarations.
    static constexpr size_t MAX_STATEMENT_PARAMETERS = 2098;

    struct Statement
    {
        std::string Sql;
        std::vector<SqlParameter> Parameters;
    };

    // INSERTs of all the rows in their order, each with a VALUES list of as many rows as fit.
    static std::vector<Statement> Inserts(std::string_view inTable, const std::vector<ResearchRow>& inRows);

    // DELETEs of every row of the table that is the same record as one of inRows: the same value in every
    // column but ParticipantID, NULL matching NULL. ParticipantID is left out so that the upload's login
    // needs no right to read it, and since no two rounds share their timings and results, the other columns
    // tell records apart. All of them must run before the inserts of the same rows.
    static std::vector<Statement> Removals(std::string_view inTable, const std::vector<ResearchRow>& inRows);

private:
    static Statement Insert(std::string_view inTable, std::span<const ResearchRow> inRows);
    static Statement RemoveSameRecords(std::string_view inTable, std::span<const ResearchRow> inRows);
};
