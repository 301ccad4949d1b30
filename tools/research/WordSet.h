#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// A set of the words of a list for membership tests: sorted views of the list's own strings, so it costs one
// allocation instead of one per word. The list must outlive the set.
class WordSet
{
public:
    explicit WordSet(const std::vector<std::string>& inWords) : _words(inWords.begin(), inWords.end())
    {
        std::sort(_words.begin(), _words.end());
    }

    bool Contains(std::string_view inWord) const
    {
        return std::binary_search(_words.begin(), _words.end(), inWord);
    }

private:
    std::vector<std::string_view> _words;
};
