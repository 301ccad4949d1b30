#pragma once

#include "RpcRequest.h"
#include "SqlValue.h"

#include <map>
#include <string>
#include <vector>

// The arguments of sp_executesql (@stmt, @params, then the values) turned into the statement text and its
// variables, each converted to its declared type as SQL Server converts it (VARCHAR through the code page).
class ExecuteSqlArguments
{
public:
    std::string Statement;
    std::map<std::string, SqlValue> Variables; // by upper-case name

    static ExecuteSqlArguments Bind(const std::vector<RpcParameter>& inArguments);
    static SqlValue Convert(const SqlValue& inValue, const std::string& inTypeName);
};
