#pragma once

#include <vector>

// The real lengths of the frames of a stretch of play, for its timing grain: the median frame length.
class FrameLengths
{
public:
    void Clear() { _seconds.clear(); }
    void Add(float inSeconds) { _seconds.push_back(inSeconds); }
    // NaN before any frame; the mean of the middle two for an even count.
    float Median() const;

private:
    std::vector<float> _seconds;
};
