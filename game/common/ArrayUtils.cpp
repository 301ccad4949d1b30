/*
 * Array helpers that leave their input untouched and return a new string, array or number.
 */
#include "ArrayUtils.h"

#include <limits>

std::string ArrayUtils::ConvertToString(const std::vector<std::string>& inStringArray)
{
    std::string result;
    for (std::size_t i = 0; i < inStringArray.size(); ++i)
    {
        if (i > 0)
        {
            result += ", ";
        }
        result += inStringArray[i];
    }
    return result;
}

std::vector<float> ArrayUtils::LimitSizeFromBack(const std::vector<float>& inArrayToLimit, int inArraySize)
{
    // A size of 0 or less means no limit, not an empty result. This also keeps the iterator
    // arithmetic below inside the array: the last 2 of {1, 2, 3} are {2, 3}.
    if (inArraySize <= 0 || inArrayToLimit.size() <= static_cast<std::size_t>(inArraySize))
    {
        return inArrayToLimit;
    }
    return std::vector<float>(inArrayToLimit.end() - inArraySize, inArrayToLimit.end());
}

std::vector<std::string> ArrayUtils::GetElementDifference(const std::vector<std::string>& inArray1,
                                                          const std::vector<std::string>& inArray2)
{
    std::vector<std::string> remaining = inArray1;
    for (const std::string& element : inArray2)
    {
        // Erasing one match at a time respects duplicates: {a, a, b} less {a, c} leaves {a, b}, in
        // the original order.
        const auto it = std::find(remaining.begin(), remaining.end(), element);
        if (it != remaining.end())
        {
            remaining.erase(it);
        }
    }
    return remaining;
}

float ArrayUtils::GetAverage(const std::vector<float>& inArray)
{
    if (inArray.empty())
    {
        return std::numeric_limits<float>::quiet_NaN();
    }
    float sum = 0.0f;
    for (float value : inArray)
    {
        sum += value;
    }
    return sum / static_cast<float>(inArray.size());
}

int ArrayUtils::GetAverage(const std::vector<int>& inArray)
{
    if (inArray.empty())
    {
        // Integers have no NaN, and dividing by a zero count would be undefined.
        return 0;
    }
    int sum = 0;
    for (int value : inArray)
    {
        sum += value;
    }
    // The cast keeps the division signed, so -7 over 2 elements gives -3; an unsigned size would
    // convert the negative sum.
    return sum / static_cast<int>(inArray.size());
}
