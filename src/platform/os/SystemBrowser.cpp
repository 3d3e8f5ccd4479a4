#include "platform/os/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

bool SystemBrowser::OpenUrl(const std::string& url) {
    if (!engine::IsOpenableUrl(url)) return false;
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

} // namespace platform
