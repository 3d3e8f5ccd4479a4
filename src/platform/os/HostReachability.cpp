/*
 * Judges reachability from the local interface list alone; no traffic is sent.
 */
#include "platform/os/HostReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

engine::NetworkReachability HostReachability::Reachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return engine::NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface may carry no address at all, so the null test must come before sa_family is
        // read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        if (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) {
            up = true;
            break;
        }
    }
    // The loop breaks instead of returning so that the list is freed here.
    freeifaddrs(list);
    return up ? engine::NetworkReachability::ViaLocalArea : engine::NetworkReachability::NotReachable;
}

} // namespace platform
