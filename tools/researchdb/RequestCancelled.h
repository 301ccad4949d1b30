#pragma once

#include <stdexcept>

// The client sent an attention (cancel) while its request was running.
class RequestCancelled : public std::runtime_error
{
public:
    RequestCancelled() : std::runtime_error("request cancelled by the client") {}
};
