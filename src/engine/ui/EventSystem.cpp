/*
 * Turns each frame's pointer state and typed text into button clicks, scroll drags and input field
 * focus. One ray cast at press time picks two rivals, a press target and a scroll view. While the
 * pointer is held, the scroll view wins once the pointer has travelled far enough, which clears
 * the press target, and a release acts on the press target if it is still set. Pointer handling
 * runs before typing, so a field focused by this frame's release also receives this frame's text.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

// The nearest enabled Button or InputField at or above `node`.
Selectable* PressHandler(Node* node) {
    // A disabled handler is skipped and the climb goes on, but one that is merely not interactable
    // still ends it.
    for (Node* n = node; n; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
            if (auto* b = dynamic_cast<Button*>(c.get())) return b;
            if (auto* f = dynamic_cast<InputField*>(c.get())) return f;
        }
    }
    return nullptr;
}

// The nearest running scroll view at or above `node`.
ScrollView* DragHandler(Node* node) {
    for (Node* n = node; n; n = n->Parent())
        for (const auto& c : n->Components())
            if (auto* s = dynamic_cast<ScrollView*>(c.get()); s && s->IsAlive() && s->IsActiveAndEnabled())
                return s;
    return nullptr;
}

} // namespace

EventSystem::EventSystem(Engine& engine) : m_engine(engine) {}
EventSystem::~EventSystem() = default;

std::optional<UiRaycastHit> EventSystem::Raycast(Vec2 point) const {
    return UiRaycast::Topmost(m_engine, point);
}

bool EventSystem::IsPointerOverUi() const {
    return Raycast(m_engine.GetInput().PointerPosition()).has_value();
}

bool EventSystem::IsDragging() const {
    // Our own flag can outlast the view or its drag, so the view has to exist and agree.
    ScrollView* view = m_dragCandidate.Get();
    return m_dragging && view && view->IsDragging();
}

void EventSystem::SetFocus(InputField* field) {
    InputField* old = m_focused.Get();
    if (old == field) return;
    // Replaced before the signal runs, so a listener that asks for the focused field sees the new
    // one and cannot end the same edit twice.
    m_focused = field;
    if (old) old->onEndEdit(old->text);
}

void EventSystem::CancelPress() {
    if (auto* button = dynamic_cast<Button*>(m_pressTarget.Get())) button->SetPressed(false);
    m_pressTarget = nullptr;
}

void EventSystem::OnPress(Vec2 position) {
    CancelPress();
    m_dragging = false;
    m_pressPosition = position;
    const auto hit = Raycast(position);
    Node* node = hit ? hit->node : nullptr;
    Selectable* target = PressHandler(node);
    // Stored even when not interactable; only the pressed look below depends on that.
    m_pressTarget = target;
    // A button inside a scroll view sets both candidates, and the movement that follows decides
    // between them.
    m_dragCandidate = DragHandler(node);
    if (auto* button = dynamic_cast<Button*>(target); button && button->IsInteractable())
        button->SetPressed(true);
    if (InputField* focused = m_focused.Get(); focused && focused != target) SetFocus(nullptr);
}

void EventSystem::OnHeld(Vec2 position) {
    ScrollView* view = m_dragCandidate.Get();
    // Losing the view ends the drag but leaves the press target alone, so a release can still
    // click.
    if (!view || !view->IsActiveAndEnabled()) {
        m_dragging = false;
        return;
    }
    if (!m_dragging) {
        // Measured from the press point, not from the last frame: with a threshold of 10, a move
        // of (6, 8) has length 10 and starts the drag.
        if ((position - m_pressPosition).Length() < dragThreshold) return;
        m_dragging = true;
        CancelPress();
        // The content follows from here on, without jumping by the threshold.
        view->BeginDrag(position);
        return;
    }
    view->Drag(position);
}

void EventSystem::OnRelease(Vec2 position) {
    if (m_dragging) {
        if (ScrollView* view = m_dragCandidate.Get()) view->EndDrag();
        m_dragging = false;
        m_dragCandidate = nullptr;
        CancelPress();
        return;
    }
    m_dragCandidate = nullptr;
    // Read before CancelPress clears it; the button also drops its pressed look before its click
    // runs.
    Selectable* target = m_pressTarget.Get();
    CancelPress();
    if (!target) return;
    const auto hit = Raycast(position);
    // Handlers are compared, not hit nodes, so pressing a button's label and releasing on its
    // background still counts.
    if (PressHandler(hit ? hit->node : nullptr) != target) return;
    if (auto* button = dynamic_cast<Button*>(target))
        button->Click();
    else if (auto* field = dynamic_cast<InputField*>(target))
        field->ActivateInputField();
}

void EventSystem::Process() {
    const Input& input = m_engine.GetInput();
    const Vec2 position = input.PointerPosition();
    if (input.PointerPressedThisFrame())
        OnPress(position);
    else if (input.PointerHeld())
        OnHeld(position);
    if (input.PointerReleasedThisFrame()) OnRelease(position);

    InputField* field = m_focused.Get();
    // A field that became non-interactable while focused ends its edit here and gets none of this
    // frame's text.
    if (field && !field->IsInteractable()) {
        SetFocus(nullptr);
        field = nullptr;
    }
    if (field && (!input.TextThisFrame().empty() || input.BackspacesThisFrame() > 0))
        field->ApplyTyping(input.TextThisFrame(), input.BackspacesThisFrame());
}

} // namespace engine
