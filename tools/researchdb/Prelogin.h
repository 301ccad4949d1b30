#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The PRELOGIN exchange. The stand-in has no TLS, so it always answers "encryption not supported".
class Prelogin
{
public:
    static constexpr uint8_t ENCRYPT_OFF = 0x00;
    static constexpr uint8_t ENCRYPT_ON = 0x01;
    static constexpr uint8_t ENCRYPT_NOT_SUP = 0x02;
    static constexpr uint8_t ENCRYPT_REQ = 0x03;

    // Reads the client's options; returns its encryption byte.
    static uint8_t ParseClientEncryption(std::string_view inPayload);
    static std::string BuildResponse();
};
