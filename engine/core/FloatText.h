#pragma once

#include <charconv>
#include <string>

// Floating-point numbers to and from text, in the C locale, as std::to_chars and std::from_chars write and
// read them. A standard library without their floating-point forms (libc++ 13, the browser build's) gets the
// same texts through the C library (CLibrary): the shortest text that reads back as the same number, and the
// same refusals.
class FloatText
{
public:
    struct CLibrary;

    // The shortest text that reads back exactly.
    static std::string Shortest(float inValue);
    static std::string Shortest(double inValue);
    // inPrecision significant digits, as %g writes them.
    static std::string General(double inValue, int inPrecision);
    // inDecimals digits after the point; Fixed(float) without a count: the shortest exact fixed text.
    static std::string Fixed(double inValue, int inDecimals);
    static std::string Fixed(float inValue);

    // As std::from_chars: no leading space or plus sign, the longest number at the start of the text.
    static std::from_chars_result Parse(const char* inFirst, const char* inLast, float& outValue);
    static std::from_chars_result Parse(const char* inFirst, const char* inLast, double& outValue);
};

struct FloatText::CLibrary
{
    static std::string Shortest(float inValue);
    static std::string Shortest(double inValue);
    static std::string General(double inValue, int inPrecision);
    static std::string Fixed(double inValue, int inDecimals);
    static std::string Fixed(float inValue);
    static std::from_chars_result Parse(const char* inFirst, const char* inLast, float& outValue);
    static std::from_chars_result Parse(const char* inFirst, const char* inLast, double& outValue);
};
