#include "game/persistence/SaveTransaction.h"

namespace game {

// Writes still commit one by one until the preferences store can group them.
SaveTransaction::SaveTransaction() = default;
SaveTransaction::~SaveTransaction() = default;

} // namespace game
