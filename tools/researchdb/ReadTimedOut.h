#pragma once

#include "ConnectionLost.h"

// A read with a deadline (the login's) did not get a whole message in time.
class ReadTimedOut : public ConnectionLost
{
public:
    ReadTimedOut() : ConnectionLost("no whole message arrived before the deadline") {}
};
