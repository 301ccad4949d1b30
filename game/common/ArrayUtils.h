#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

// Shuffling, cycling, cutting, joining and averaging of arrays. Identity (the very same object) is expressed
// with pointers: an array of T* holds objects, and two equal objects at different addresses are different.
class ArrayUtils
{
public:
    // Fisher-Yates: j is drawn from [0, i], so every order is equally likely, the unchanged one included.
    template <class T> static std::vector<T>& Shuffle(std::vector<T>& inListToShuffle)
    {
        for (std::size_t i = inListToShuffle.size(); i-- > 1;)
        {
            const int j = Random::Range(0, static_cast<int>(i) + 1);
            std::swap(inListToShuffle[i], inListToShuffle[static_cast<std::size_t>(j)]);
        }
        return inListToShuffle;
    }

    // A null current element gives a random element or the first; otherwise the element after it by identity,
    // wrapping to the first when it is the last or is not in the array. Callers never pass an empty array.
    template <class T>
    static T* GetNextElementLoop(const std::vector<T*>& inArray, const T* inCurrentElement,
                                 bool inRandomizeIfCurrentElementIsNull)
    {
        if (inCurrentElement == nullptr)
        {
            const int index =
                inRandomizeIfCurrentElementIsNull ? Random::Range(0, static_cast<int>(inArray.size())) : 0;
            return inArray[static_cast<std::size_t>(index)];
        }
        const auto it = std::find(inArray.begin(), inArray.end(), inCurrentElement);
        if (it == inArray.end() || std::next(it) == inArray.end())
        {
            return inArray.front();
        }
        return *std::next(it);
    }

    static std::string ConvertToString(const std::vector<std::string>& inStringArray);

    // The first inArraySize elements; the whole array when the size is 0 or less or not smaller than the
    // array.
    template <class T> static std::vector<T> LimitSize(const std::vector<T>& inArrayToLimit, int inArraySize)
    {
        if (inArraySize <= 0 || inArrayToLimit.size() < static_cast<std::size_t>(inArraySize))
        {
            return inArrayToLimit;
        }
        return std::vector<T>(inArrayToLimit.begin(), inArrayToLimit.begin() + inArraySize);
    }

    // The last inArraySize elements in stored order.
    static std::vector<float> LimitSizeFromBack(const std::vector<float>& inArrayToLimit, int inArraySize);

    template <class T>
    static bool ExistInArray(const T* inObjectToCheck, const std::vector<T*>& inObjectArray)
    {
        return std::find(inObjectArray.begin(), inObjectArray.end(), inObjectToCheck) != inObjectArray.end();
    }

    // Each element of the second array removes at most one equal element of the first.
    static std::vector<std::string> GetElementDifference(const std::vector<std::string>& inArray1,
                                                         const std::vector<std::string>& inArray2);

    // Summed in order in single precision; an empty array gives NaN.
    static float GetAverage(const std::vector<float>& inArray);
    // Integer sum divided with truncation toward zero; an empty array gives 0.
    static int GetAverage(const std::vector<int>& inArray);

    // Puts inItem in the place of the first element that inIsSame accepts, or after the last one.
    template <class T, class Same>
    static void ReplaceOrAppend(std::vector<T>& ioArray, T inItem, Same inIsSame)
    {
        const auto same = std::find_if(ioArray.begin(), ioArray.end(), inIsSame);
        if (same != ioArray.end())
        {
            *same = std::move(inItem);
            return;
        }
        ioArray.push_back(std::move(inItem));
    }
};
