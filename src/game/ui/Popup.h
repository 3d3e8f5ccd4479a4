#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <functional>
#include <vector>

namespace game {

// Base of every popup: the component on the root of a popup template. Popups are made
// when opened (through PopupControllerScript) and destroyed when closed.
//
// Hooks: Awake is the wake operation (empty here) and Start the first-frame operation,
// which invokes onOpen. A popup that does its own first-frame work overrides Start and
// does not invoke onOpen.
class Popup : public engine::Component {
public:
    // Invoked on the popup's first frame (by the base Start).
    engine::Signal<void()> onOpen;
    // Invoked by Close, just before the popup's node is destroyed.
    engine::Signal<void()> onClose;
    // Set by the popup controller when it records the popup (to its AgainPanelDisappear).
    // The controller never calls it; the popup's own close function does. Empty when the
    // popup was opened without a record, or after the controller cleared it.
    std::function<void()> CloseCallBack;

    // Invokes onClose, then destroys the popup's node (released at the end of the frame).
    // Does nothing once the popup is already gone, so a second close runs nothing twice.
    void Close();

    // Keeps a listener wired by the popup's template (onOpen, onClose, a button's click)
    // for as long as the popup lives.
    void KeepListener(engine::Connection connection) { m_templateListeners.push_back(std::move(connection)); }

protected:
    void Awake() override {}
    void Start() override { onOpen(); }

private:
    std::vector<engine::Connection> m_templateListeners;
};

} // namespace game
