/*
 * Checks upload tokens against a file of SHA-256 hashes. Accepts hashes the token it is given, has
 * the file read again if its time or size has changed, and compares the result with each known
 * hash. The constructor lets a bad file throw, whereas a later reload logs the error and carries
 * on with no hashes. The mutex guards the hashes together with the time and size they are checked
 * by.
 */
#include "TokenHashes.h"

#include "SettingsFile.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace
{
constexpr size_t HASH_DIGITS = 64;

std::string Hex(const unsigned char* inBytes, size_t inCount)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < inCount; ++i)
    {
        // High half first, so the byte 0x3f becomes "3f".
        text += DIGITS[inBytes[i] >> 4];
        text += DIGITS[inBytes[i] & 0xf];
    }
    return text;
}
} // namespace

TokenHashes::TokenHashes(std::string inFile) : _file(std::move(inFile))
{
    _hashes = Read(_file);
    struct stat status
    {
    };
    if (::stat(_file.c_str(), &status) == 0)
    {
        _modified = status.st_mtim;
        _size = status.st_size;
    }
}

bool TokenHashes::Accepts(std::string_view inToken)
{
    if (inToken.empty())
    {
        return false;
    }
    // Hashing touches no shared state, so it is done before the lock is taken.
    const std::string hash = HashOf(inToken);
    std::lock_guard lock(_mutex);
    ReloadIfChanged();
    bool accepted = false;
    // Every hash is compared in full, in constant time, so the time taken tells nothing of a near miss.
    for (const std::string& known : _hashes)
    {
        // Reading HASH_DIGITS bytes from both sides stays within bounds because Read keeps only
        // hashes of that length and HashOf turns 32 bytes into 64 digits.
        accepted |= CRYPTO_memcmp(known.data(), hash.data(), HASH_DIGITS) == 0;
    }
    return accepted;
}

std::string TokenHashes::HashOf(std::string_view inToken)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(inToken.data(), inToken.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
    {
        throw std::runtime_error("SHA-256 is not available");
    }
    return Hex(digest.data(), length);
}

std::string TokenHashes::NewToken()
{
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    {
        throw std::runtime_error("the random generator failed");
    }
    return Hex(bytes.data(), bytes.size());
}

std::vector<std::string> TokenHashes::Read(const std::string& inFile)
{
    const std::string text = SettingsFile::Read(inFile, "the token file");
    std::vector<std::string> hashes;
    std::istringstream lines(text);
    std::string line;
    for (size_t number = 1; std::getline(lines, line); ++number)
    {
        // Without a "#", find gives npos and substr keeps the whole line. Only the first word is
        // used, so a label after the hash is ignored, and blank or comment lines yield no word.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string hash;
        if (!(words >> hash))
        {
            continue;
        }
        // HashOf writes lower-case digits and the comparison is byte by byte, so a hash in
        // capitals would otherwise never match.
        std::transform(hash.begin(), hash.end(), hash.begin(),
                       [](unsigned char inDigit) { return static_cast<char>(std::tolower(inDigit)); });
        if (hash.size() != HASH_DIGITS ||
            !std::all_of(hash.begin(), hash.end(),
                         [](unsigned char inDigit) { return std::isxdigit(inDigit); }))
        {
            // A token pasted in place of its hash must not be taken, nor echoed into the log.
            throw std::invalid_argument("line " + std::to_string(number) + " of the token file " + inFile +
                                        " is not a SHA-256 hash (64 hexadecimal digits)");
        }
        hashes.push_back(hash);
    }
    return hashes;
}

// Must be called with _mutex held, since it replaces _hashes.
void TokenHashes::ReloadIfChanged()
{
    struct stat status
    {
    };
    const bool exists = ::stat(_file.c_str(), &status) == 0;
    if (exists && status.st_size == _size && status.st_mtim.tv_sec == _modified.tv_sec &&
        status.st_mtim.tv_nsec == _modified.tv_nsec)
    {
        return;
    }
    // Noted before the read, so a file with a bad line is parsed and logged once, not at every
    // request until it changes. A missing file gets size -1, which no real file has, so its return
    // is noticed.
    _modified = exists ? status.st_mtim : timespec{};
    _size = exists ? status.st_size : -1;
    try
    {
        _hashes = Read(_file);
        Log::Info("Read " + std::to_string(_hashes.size()) + " upload token hashes from " + _file);
    }
    catch (const std::invalid_argument& error)
    {
        // Refusing every token is safe; keeping ones the research team may just have revoked is not.
        _hashes.clear();
        Log::Error(std::string("No upload token is accepted: ") + error.what());
    }
}
