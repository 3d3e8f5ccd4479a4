#pragma once

namespace engine {
class IPreferences;
}

namespace game {

// Groups every save written while it lives (through any save store bound to the
// process-wide preferences) into one all-or-nothing change: a purchase's price and its
// unlock, a claimed reward and its flag, a level advance and its reward reach the file
// together or not at all, with one flush at the end. Scopes nest: an inner one joins the
// outermost, which commits when it ends. A scope left by an exception keeps nothing of
// the group. Main thread only; open it on the stack around the writes of one event.
class SaveTransaction {
public:
    SaveTransaction();
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

private:
    engine::IPreferences* m_store; // the binding when the scope opened
    int m_uncaught;
};

} // namespace game
