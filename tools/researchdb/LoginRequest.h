#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A parsed LOGIN7 message. Password holds the de-obfuscated secret: compare it, never log it.
struct LoginRequest
{
    uint32_t TdsVersion = 0;
    uint32_t PacketSize = 0;
    bool IntegratedSecurity = false;
    bool HasFeatureExtension = false;
    std::string HostName;
    std::string UserName;
    std::string Password;
    std::string AppName;
    std::string ClientLibrary;
    std::string Language;
    std::string Database;

    static LoginRequest Parse(std::string_view inPayload);
};
