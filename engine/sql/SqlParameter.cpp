/*
 * Builds typed statement parameters. Each factory fixes the SQL type first and then fills in the
 * value, so a parameter left without one is null but still knows its type.
 */
#include "engine/sql/SqlParameter.h"

#include <cmath>

SqlParameter SqlParameter::Text(std::string inName, std::string inUtf8)
{
    SqlParameter parameter(std::move(inName), eSqlType::NVarChar);
    parameter._value = std::move(inUtf8);
    return parameter;
}

SqlParameter SqlParameter::Int(std::string inName, int32_t inValue)
{
    SqlParameter parameter(std::move(inName), eSqlType::Int);
    parameter._value = inValue;
    return parameter;
}

SqlParameter SqlParameter::Float(std::string inName, float inValue)
{
    SqlParameter parameter(std::move(inName), eSqlType::Real);
    // Skipping the assignment leaves the variant at monostate, so IsNull() is true and GetFloat()
    // would throw.
    if (std::isfinite(inValue))
    {
        parameter._value = inValue;
    }
    return parameter;
}

SqlParameter SqlParameter::Bool(std::string inName, bool inValue)
{
    SqlParameter parameter(std::move(inName), eSqlType::Bit);
    parameter._value = inValue;
    return parameter;
}

SqlParameter SqlParameter::Null(std::string inName, eSqlType inType)
{
    return SqlParameter(std::move(inName), inType);
}
