#include "engine/services/Browser.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

extern char** environ;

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

bool SystemBrowser::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) return false;
    // The address is one argument of the opener, never read by a shell.
    const char* opener = "xdg-open";
    std::string arg = url;
    char* argv[] = {const_cast<char*>(opener), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open returns at once after handing the address to the browser.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RecordingBrowser::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) return false;
    lastOpened = url;
    ++opened;
    return true;
}

NetworkReachability HostReachability::Reachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        if (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) {
            up = true;
            break;
        }
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
}

} // namespace engine
