#pragma once

#include <ctime>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The upload tokens of the studies, known only by their SHA-256 hashes: a file with one hash (64 hexadecimal
// digits) a line, optionally followed by a label; "#" begins a comment. Several may be valid at once, and a
// token is revoked by removing its line: the file is read again whenever it changes, so no restart is needed.
// A file that cannot be read accepts no token. Safe to call from the server's threads at once.
class TokenHashes
{
public:
    // Throws std::invalid_argument when the file cannot be read or holds a line that is not a hash.
    explicit TokenHashes(std::string inFile);

    bool Accepts(std::string_view inToken);

    // The lower-case hexadecimal SHA-256 of the token, as the file holds it.
    static std::string HashOf(std::string_view inToken);
    // A new random token: 32 bytes from OpenSSL's generator as 64 hexadecimal digits.
    static std::string NewToken();

private:
    // The hashes of the file; throws std::invalid_argument.
    static std::vector<std::string> Read(const std::string& inFile);
    void ReloadIfChanged();

    std::string _file;
    std::mutex _mutex;
    std::vector<std::string> _hashes;
    timespec _modified{};
    off_t _size = -1;
};
