/*
 * Opens a preferences transaction on construction; destruction rolls it back if more exceptions
 * are in flight than at the start, and commits it otherwise.
 */
#include "game/persistence/SaveTransaction.h"

#include <exception>

#include "engine/services/Preferences.h"
#include "game/persistence/BinaryData.h"

namespace game {

SaveTransaction::SaveTransaction() : m_store(&BinaryData::Preferences()), m_uncaught(std::uncaught_exceptions()) {
    m_store->BeginTransaction();
}

SaveTransaction::~SaveTransaction() {
    if (std::uncaught_exceptions() > m_uncaught)
        m_store->RollbackTransaction();
    else
        m_store->CommitTransaction();
}

} // namespace game
