#pragma once

#include "SqlError.h"
#include "SqlValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RpcParameter
{
    std::string Name; // may be empty: positional
    SqlValue Value;
    bool SingleByteText = false;     // sent as VARCHAR/CHAR/TEXT
    std::optional<SqlError> Invalid; // a value SQL Server refuses, e.g. a NaN float
};

struct RpcCall
{
    std::string ProcName; // empty when ProcId is used
    uint16_t ProcId = 0;
    std::vector<RpcParameter> Parameters;
};

// An RPC request message: one or more calls with typed parameters.
class RpcRequest
{
public:
    static constexpr uint16_t PROC_SP_EXECUTESQL = 10;

    static std::vector<RpcCall> Parse(std::string_view inPayload);
};
