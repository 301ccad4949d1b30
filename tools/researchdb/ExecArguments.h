#pragma once

#include "RpcRequest.h"
#include "SqlStatementSplitter.h"
#include "SqlValue.h"

#include <map>
#include <string>
#include <vector>

// "EXEC sp_executesql N'...', N'...', @a = 1, ..." in a batch, read into the arguments an RPC call would
// carry.
class ExecArguments
{
public:
    static std::vector<RpcParameter> Parse(const SqlStatement& inStatement,
                                           const std::map<std::string, SqlValue>& inVariables);
};
