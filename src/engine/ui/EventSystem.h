#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRaycast.h"

#include <optional>

namespace engine {

class Engine;
class InputField;
class ScrollView;
class Selectable;

// Routes the primary pointer and typed text to the interface, once a frame:
//  - press: ray cast; the nearest enabled Button or InputField at or above the hit takes
//    the press (interactable or not: a greyed-out button still keeps the press from what
//    lies behind it, and from its parents);
//    the nearest enabled ScrollView above the hit may take it as a drag; a press that
//    is not on the focused input field ends its edit.
//  - held: once the pointer is `dragThreshold` or more from where it went down, that
//    scroll view starts dragging and the press is cancelled (no click on release).
//  - release: ray cast again; when the same element is under the pointer, a button
//    clicks (if interactable then) and an input field takes the focus.
//  - text typed this frame goes to the focused input field.
// Press and release never fall in one frame (Input gives one transition a frame).
class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Called once a frame by the engine, after Input::BeginFrame and before Start/Update.
    void Process();

    // Layout units the pointer must travel while held before a scroll view takes it.
    float dragThreshold = 10;

    // The topmost interface element under a layout point (see UiRaycast).
    std::optional<UiRaycastHit> Raycast(Vec2 point) const;
    // Is an interface element under the pointer now?
    bool IsPointerOverUi() const;
    // The element the held pointer went down on (null when none, released, or cancelled
    // by a drag).
    Selectable* PressTarget() const { return m_pressTarget.Get(); }
    // A scroll view is dragging with the held pointer.
    bool IsDragging() const;

    // The input field receiving typed text (null when none). A backend starts its
    // platform text input while this is set.
    InputField* FocusedInputField() const { return m_focused.Get(); }
    // Moves the focus (null: none); the field losing it gets onEndEdit.
    void SetFocus(InputField* field);

private:
    void OnPress(Vec2 position);
    void OnHeld(Vec2 position);
    void OnRelease(Vec2 position);
    void CancelPress();

    Engine& m_engine;
    Ref<Selectable> m_pressTarget;
    Ref<ScrollView> m_dragCandidate;
    bool m_dragging = false;
    Vec2 m_pressPosition{};
    Ref<InputField> m_focused;
};

} // namespace engine
