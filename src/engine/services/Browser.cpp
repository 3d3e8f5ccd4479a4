/*
 * Checks the text of an address before it is opened, and provides a browser that only records
 * accepted addresses.
 */
#include "engine/services/Browser.h"

#include <cctype>

namespace engine {

bool IsOpenableUrl(const std::string& url) {
    std::string lower;
    for (char ch : url.substr(0, 8)) lower += char(std::tolower(static_cast<unsigned char>(ch)));
    size_t hostStart;
    if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    if (url.size() <= hostStart) return false;
    const char first = url[hostStart];
    if (first == '/' || first == '?' || first == '#') return false;
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch == 0x7F) return false;  // no spaces or control characters
    return true;
}

bool RecordingBrowser::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) return false;
    lastOpened = url;
    ++opened;
    return true;
}

} // namespace engine
