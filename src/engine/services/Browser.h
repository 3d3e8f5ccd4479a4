#pragma once
#include <string>

namespace engine {

// Opens an address in the system browser. Only http and https addresses are opened;
// anything else is refused (returns false).
class IBrowser {
public:
    virtual ~IBrowser() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
};

// True for an absolute http:// or https:// address with a host and no control characters.
bool IsOpenableUrl(const std::string& url);

// The system's browser and the host's network interfaces are platform services
// (src/platform/os/): the engine holds only the interfaces.

// Records what was asked, for tests.
class RecordingBrowser final : public IBrowser {
public:
    bool OpenUrl(const std::string& url) override;
    std::string lastOpened;
    int opened = 0;
};

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

class IReachability {
public:
    virtual ~IReachability() = default;
    virtual NetworkReachability Reachability() const = 0;
};

class FixedReachability final : public IReachability {
public:
    NetworkReachability value = NetworkReachability::ViaLocalArea;
    NetworkReachability Reachability() const override { return value; }
};

} // namespace engine
