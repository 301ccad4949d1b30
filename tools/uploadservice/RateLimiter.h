#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

// Requests per minute for each key (an installation, an address): a bucket per key that holds at most a
// minute's requests and refills evenly, so a burst up to the limit goes through and a steady stream above it
// is turned away. The caller gives the time, so a test can move it. Safe to call from several threads.
class RateLimiter
{
public:
    // 0 for no limit.
    explicit RateLimiter(double inRequestsPerMinute) : _perMinute(inRequestsPerMinute) {}

    // True when a request of inKey may go ahead at inNowSeconds (any steady clock); it then counts.
    bool Allow(const std::string& inKey, double inNowSeconds);

    // Keys whose buckets are full again are forgotten once this many are held, so memory stays bounded.
    static constexpr size_t MAX_KEYS = 100'000;

private:
    struct Bucket
    {
        double Requests = 0; // requests that may still go ahead
        double Time = 0;
    };

    double Refilled(const Bucket& inBucket, double inNowSeconds) const;
    void ForgetFullBuckets(double inNowSeconds);

    double _perMinute;
    std::mutex _mutex;
    std::unordered_map<std::string, Bucket> _buckets;
};
