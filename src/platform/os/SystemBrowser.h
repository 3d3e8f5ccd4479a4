#pragma once
#include "engine/services/Browser.h"

namespace platform {

// Opens http and https addresses in the desktop's browser: starts xdg-open directly,
// with the address as its one argument, never through a shell.
class SystemBrowser final : public engine::IBrowser {
public:
    bool OpenUrl(const std::string& url) override;
};

} // namespace platform
