/*
 * Decides from the text alone whether a link may be opened. MayOpen checks the characters, then
 * the scheme, then cuts out the host; https needs just a host, while http also needs IsLocalHost
 * to agree. IsLocalHost tries the known names first and then the numeric ranges through ParseIPv4.
 */
#include "SafeLink.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace
{
std::string Lower(std::string_view inText)
{
    std::string lower(inText);
    // tolower is undefined for negative values, so bytes above 0x7F have to arrive as unsigned
    // char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char inCharacter) { return static_cast<char>(std::tolower(inCharacter)); });
    return lower;
}

// The four numbers of a dotted IPv4 address; false for any other text.
bool ParseIPv4(std::string_view inHost, std::array<int, 4>& outParts)
{
    for (size_t i = 0; i < outParts.size(); ++i)
    {
        const char* end = inHost.data() + inHost.size();
        const auto [next, error] = std::from_chars(inHost.data(), end, outParts[i]);
        // from_chars accepts a minus sign, so negative numbers are ruled out here too.
        if (error != std::errc() || next == inHost.data() || outParts[i] < 0 || outParts[i] > 255)
        {
            return false;
        }
        inHost.remove_prefix(static_cast<size_t>(next - inHost.data()));
        if (i + 1 < outParts.size())
        {
            if (!inHost.starts_with('.'))
            {
                return false;
            }
            inHost.remove_prefix(1);
        }
    }
    // Text left after the fourth number makes this a name, not an address, even if it begins like
    // one.
    return inHost.empty();
}

bool IsLocalHost(const std::string& inHost)
{
    if (inHost == "localhost" || inHost == "[::1]" || inHost.ends_with(".local"))
    {
        return true;
    }
    std::array<int, 4> parts{};
    if (!ParseIPv4(inHost, parts))
    {
        return false;
    }
    return parts[0] == 127 || parts[0] == 10 || (parts[0] == 192 && parts[1] == 168) ||
           (parts[0] == 172 && parts[1] >= 16 && parts[1] <= 31);
}
} // namespace

bool SafeLink::MayOpen(std::string_view inUrl)
{
    // No spaces or control characters: the text must be one link and nothing else.
    if (std::any_of(inUrl.begin(), inUrl.end(),
                    [](unsigned char inCharacter) { return inCharacter <= ' ' || inCharacter == 0x7F; }))
    {
        return false;
    }
    const std::string url = Lower(inUrl);
    const bool secure = url.starts_with("https://");
    if (!secure && !url.starts_with("http://"))
    {
        return false;
    }
    std::string_view authority(url);
    authority.remove_prefix(secure ? 8 : 7);
    // The backslash ends the host too, since browsers read it as a slash in web links.
    authority = authority.substr(0, authority.find_first_of("/?#\\"));
    // The host is what follows any user name; a port follows it.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
    {
        // The last @ decides: in a@b@c the host is c, so a user name that looks like a local host
        // does not count.
        authority.remove_prefix(at + 1);
    }
    // A bracketed IPv6 host holds colons of its own, so its port is sought after the bracket, and
    // the 1 added below keeps that bracket: [::1]:80 gives [::1].
    const size_t portAt = authority.starts_with('[') ? authority.find("]:") : authority.find(':');
    const std::string host(authority.substr(0, portAt == std::string_view::npos
                                                   ? std::string_view::npos
                                                   : portAt + (authority.starts_with('[') ? 1 : 0)));
    if (host.empty())
    {
        return false;
    }
    return secure || IsLocalHost(host);
}
