#pragma once
#include "engine/services/Browser.h"

namespace platform {

// Reads the host's network interfaces: reachable when any interface other than loopback
// is up with an address.
class HostReachability final : public engine::IReachability {
public:
    engine::NetworkReachability Reachability() const override;
};

} // namespace platform
