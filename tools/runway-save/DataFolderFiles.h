#pragma once
#include <string>

// What the game keeps in its data folder beside the save: the analytics log and the
// notification schedule, printed for a person to read. Both only read.
namespace savetool {

// Every analytics event, oldest first: "TIME  KIND  [STATUS]  NAME". 0, or 1 when no
// data folder can be found.
int PrintEvents(const std::string& dataDir);
// Every scheduled notification with its channel and when it fires, and whether it was
// shown. 0, or 1 when no data folder can be found.
int PrintNotifications(const std::string& dataDir);

} // namespace savetool
