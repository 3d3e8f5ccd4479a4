#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

#include <functional>

namespace engine {

// A clickable element. A click is a press and a release of the primary pointer on this
// button (a release on another element clicks nothing; a scroll view that takes the
// press as a drag cancels it). Clicks reach the listeners only while IsInteractable().
//
// Looks: the target graphic (default: the Graphic on the button's node, found on Awake)
// is tinted pressedColor while pressed and disabledColor while not interactable.
class Button : public Selectable {
public:
    // Listeners run in the order added; adding or removing listeners during a click is
    // safe (the ones present when the click began run, unless removed first).
    Signal<void()> onClick;
    // Adds a listener for as long as the returned connection lives.
    [[nodiscard]] Connection AddListener(std::function<void()> listener) {
        return onClick.Connect(std::move(listener));
    }

    // What a tap does: runs the listeners when interactable; nothing otherwise.
    void Click();

    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool colorTint = true; // false leaves the target graphic's tint alone

    Graphic* TargetGraphic() const { return m_target.Get(); }
    void SetTargetGraphic(Graphic* graphic) { m_target = graphic; }

    // Held down by the pointer right now (the press started on it and was not cancelled).
    bool IsPressed() const { return m_pressed; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    void SetPressed(bool pressed) {
        m_pressed = pressed;
        ApplyTint();
    }
    void ApplyTint();

    Ref<Graphic> m_target;
    bool m_pressed = false;
};

} // namespace engine
