#pragma once

// What the game asks of the operating system it runs on.
class SystemUtils
{
public:
    // Android's API level (android.os.Build.VERSION.SDK_INT), 0 where there is no Android to ask. A failed
    // read throws JavaError; the class reference is released either way.
    static int GetAndroidSDKLevel();
};
