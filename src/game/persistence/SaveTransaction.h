#pragma once

namespace game {

// Groups every save written while it lives (through any save store bound to the
// process-wide preferences) into one all-or-nothing change: a purchase's price and its
// unlock, a claimed reward and its flag, a level advance and its reward reach the file
// together or not at all. Scopes nest: an inner one joins the outermost, which commits
// when it ends. Main thread only; open it on the stack around the writes of one event.
class SaveTransaction {
public:
    SaveTransaction();
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;
};

} // namespace game
