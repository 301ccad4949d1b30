/*
 * Checks how ExecuteSqlArguments::Bind turns a parameter list into a statement and typed
 * variables. Call builds such a list from values and a declaration string, and the tests either
 * read the bound result or pass the list to ErrorOf, which reduces a thrown SqlError to its
 * number. The cases cover matching by name and by position, conversion to the declared type, and
 * the error numbers of refusals.
 */
#include "ExecuteSqlArguments.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
RpcParameter Argument(std::string inName, SqlValue inValue, bool inSingleByte = false)
{
    RpcParameter parameter;
    parameter.Name = std::move(inName);
    parameter.Value = std::move(inValue);
    parameter.SingleByteText = inSingleByte;
    return parameter;
}

// Bind takes the statement first and the declarations second, so the values under test start at
// index 2.
std::vector<RpcParameter> Call(std::vector<RpcParameter> inValues, const std::string& inDeclarations)
{
    std::vector<RpcParameter> arguments = {Argument("", SqlValue::Text("SELECT 1")),
                                           Argument("", SqlValue::Text(inDeclarations))};
    arguments.insert(arguments.end(), inValues.begin(), inValues.end());
    return arguments;
}

// Returns 0 when Bind accepts the list; an exception of another type is not caught here and fails
// the test.
int32_t ErrorOf(const std::vector<RpcParameter>& inArguments)
{
    try
    {
        ExecuteSqlArguments::Bind(inArguments);
    }
    catch (const SqlError& error)
    {
        return error.Number;
    }
    return 0;
}

TEST(ExecuteSqlArgumentsTest, ValuesMatchDeclarationsByNameOrPosition)
{
    ExecuteSqlArguments bound = ExecuteSqlArguments::Bind(
        Call({Argument("", SqlValue::Integer(7)), Argument("@B", SqlValue::Text("x"))},
             "@a int, @b nvarchar(10)"));

    EXPECT_EQ(bound.Statement, "SELECT 1");
    // Variables are keyed by the upper-case name, so the parameter declared as @a is found under
    // @A.
    EXPECT_EQ(std::get<int64_t>(bound.Variables.at("@A").Data), 7);
    EXPECT_EQ(std::get<std::string>(bound.Variables.at("@B").Data), "x");
}

TEST(ExecuteSqlArgumentsTest, ValuesTakeTheirDeclaredTypes)
{
    ExecuteSqlArguments bound = ExecuteSqlArguments::Bind(
        Call({Argument("@v", SqlValue::Text("水 ok")), Argument("@r", SqlValue::Real(0.1)),
              Argument("@n", SqlValue::Text(" 42 ")), Argument("@e", SqlValue::Text("")),
              Argument("@z", SqlValue::Null())},
             "@v varchar(10), @r real, @n int, @e nvarchar(1), @z nvarchar(5)"));

    EXPECT_EQ(std::get<std::string>(bound.Variables.at("@V").Data), "? ok");
    // A real keeps single precision: 0.1 is rounded to 0.1f and widened again, so comparing with
    // the double 0.1 would fail.
    EXPECT_EQ(std::get<double>(bound.Variables.at("@R").Data), static_cast<double>(0.1f));
    EXPECT_EQ(std::get<int64_t>(bound.Variables.at("@N").Data), 42);
    EXPECT_EQ(std::get<std::string>(bound.Variables.at("@E").Data), "");
    EXPECT_TRUE(bound.Variables.at("@Z").IsNull());
}

TEST(ExecuteSqlArgumentsTest, RefusedArgumentsGiveSqlServersErrors)
{
    RpcParameter notANumber = Argument("@f", SqlValue::Real(NAN));
    notANumber.Invalid = SqlError(8023, 16, "not a valid instance of data type real");
    std::vector<RpcParameter> varcharStatement = Call({}, "");
    varcharStatement[0].SingleByteText = true;

    EXPECT_EQ(ErrorOf(Call({notANumber}, "@f real")), 8023);
    EXPECT_EQ(ErrorOf(Call({}, "@a int")), 8178);
    // Two things are wrong here, @other is undeclared and @a has no value; the undeclared name
    // decides the number.
    EXPECT_EQ(ErrorOf(Call({Argument("@other", SqlValue::Integer(1))}, "@a int")), 8145);
    EXPECT_EQ(ErrorOf(Call({Argument("@a", SqlValue::Text("seven"))}, "@a int")), 245);
    EXPECT_EQ(ErrorOf(varcharStatement), 214);
    EXPECT_EQ(ErrorOf({}), 201);
}

TEST(ExecuteSqlArgumentsTest, ValuesBeyondTheDeclaredTypeAreConversionErrors)
{
    struct Case
    {
        SqlValue Value;
        const char* Declaration;
        int32_t Number; // 0: the value fits
    };
    // The double 9223372036854775808.0 is 2^63, one above INT64_MAX, and is refused, while -2^63
    // is exactly INT64_MIN and fits. Digits in text that are out of range give 248, where numeric
    // values give 8114.
    const std::vector<Case> cases = {
        {SqlValue::Integer(2147483647), "@a int", 0},
        {SqlValue::Integer(2147483648), "@a int", 8114},
        {SqlValue::Integer(-32769), "@a smallint", 8114},
        {SqlValue::Integer(256), "@a tinyint", 8114},
        {SqlValue::Integer(INT64_MAX), "@a bigint", 0},
        {SqlValue::Real(1e300), "@a bigint", 8114},
        {SqlValue::Real(9223372036854775808.0), "@a bigint", 8114},
        {SqlValue::Real(-9223372036854775808.0), "@a bigint", 0},
        {SqlValue::Real(3e9), "@a int", 8114},
        {SqlValue::Text("99999999999999999999"), "@a bigint", 248},
        {SqlValue::Text("3000000000"), "@a int", 248},
        {SqlValue::Real(1e300), "@a real", 8114},
        {SqlValue::Real(1e300), "@a float", 0},
    };
    for (const Case& item : cases)
    {
        EXPECT_EQ(ErrorOf(Call({Argument("@a", item.Value)}, item.Declaration)), item.Number)
            << item.Declaration << " " << item.Value.AsText();
    }
}
} // namespace
