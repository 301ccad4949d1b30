#include "RateLimiter.h"

#include <algorithm>

bool RateLimiter::Allow(const std::string& inKey, double inNowSeconds)
{
    if (_perMinute <= 0)
    {
        return true;
    }
    std::lock_guard lock(_mutex);
    if (_buckets.size() >= MAX_KEYS && !_buckets.contains(inKey))
    {
        ForgetFullBuckets(inNowSeconds);
    }
    auto [entry, isNew] = _buckets.try_emplace(inKey, Bucket{_perMinute, inNowSeconds});
    Bucket& bucket = entry->second;
    bucket.Requests = Refilled(bucket, inNowSeconds);
    bucket.Time = std::max(bucket.Time, inNowSeconds);
    if (bucket.Requests < 1)
    {
        return false;
    }
    bucket.Requests -= 1;
    return true;
}

double RateLimiter::Refilled(const Bucket& inBucket, double inNowSeconds) const
{
    const double elapsed = std::max(0.0, inNowSeconds - inBucket.Time);
    return std::min(_perMinute, inBucket.Requests + elapsed * _perMinute / 60.0);
}

void RateLimiter::ForgetFullBuckets(double inNowSeconds)
{
    std::erase_if(_buckets,
                  [&](const auto& inEntry) { return Refilled(inEntry.second, inNowSeconds) >= _perMinute; });
    // Under a flood of new keys none may be full yet. Holding them all would let the flood take the memory,
    // and a forgotten key only gets its burst back.
    if (_buckets.size() >= MAX_KEYS)
    {
        _buckets.clear();
    }
}
