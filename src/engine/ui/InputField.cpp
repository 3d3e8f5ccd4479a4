/*
 * Keeps an input field's text within its limit, in step with its display and reported to
 * listeners. Typing, SetText and direct writes to the field all end in SetText, which compares the
 * result with m_known, the text last accounted for, to decide whether to notify. Focus itself is
 * held by the event system; the methods here ask for it or give it up.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character; every other byte starts one.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

size_t CodePointCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

} // namespace

std::string InputField::Truncate(const std::string& value, int limit) {
    if (limit <= 0) return value;
    size_t count = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(value[i]))) continue;
        // Cuts at the lead byte of the first character too many, so none is split: "aéb" with
        // limit 2 is cut at byte 3 and gives "aé".
        if (count == size_t(limit)) return value.substr(0, i);
        ++count;
    }
    return value;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = Truncate(value, characterLimit);
    // Marks the text as known, so the next LateUpdate does not report it as a direct write.
    m_known = text;
    RefreshDisplay();
}

void InputField::SetText(const std::string& value) {
    text = Truncate(value, characterLimit);
    RefreshDisplay();
    if (text != m_known) {
        // Updated before the signal, so a listener that sets the same text again does not trigger
        // another one.
        m_known = text;
        onValueChanged(text);
    }
}

bool InputField::IsFocused() const {
    if (!GetNode() || !GetNode()->IsLive()) return false;
    return GetEngine().Events().FocusedInputField() == this;
}

void InputField::ActivateInputField() {
    if (IsInteractable()) GetEngine().Events().SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (IsFocused()) GetEngine().Events().SetFocus(nullptr);
}

// Backspaces apply to the old text before the typed text is appended, and the single SetText at
// the end gives at most one notification for the whole batch.
void InputField::ApplyTyping(const std::string& typed, int backspaces) {
    std::string value = text;
    for (int i = 0; i < backspaces && !value.empty(); ++i) {
        size_t cut = value.size() - 1;
        // Steps back to the lead byte: in "né" the cut moves from byte 2 to byte 1, which leaves
        // "n".
        while (cut > 0 && IsContinuation(static_cast<unsigned char>(value[cut])))
            --cut;
        value.erase(cut);
    }
    size_t count = CodePointCount(value);
    for (size_t i = 0; i < typed.size();) {
        // One code point: its lead byte and continuation bytes.
        size_t len = 1;
        while (i + len < typed.size() && IsContinuation(static_cast<unsigned char>(typed[i + len])))
            ++len;
        const unsigned char lead = static_cast<unsigned char>(typed[i]);
        const bool control = lead < 0x20 || lead == 0x7F;
        // Characters beyond the limit are dropped one by one; control characters do not count
        // towards it.
        if (!control && (characterLimit <= 0 || count < size_t(characterLimit))) {
            value.append(typed, i, len);
            ++count;
        }
        i += len;
    }
    SetText(value);
}

void InputField::RefreshDisplay() {
    if (textComponent && textComponent->IsAlive()) textComponent->text = text;
    if (placeholder && placeholder->IsAlive()) placeholder->SetEnabled(text.empty());
}

void InputField::Awake() {
    // Done without a signal, since the starting value is not a change.
    text = Truncate(text, characterLimit);
    m_known = text;
    RefreshDisplay();
}

void InputField::LateUpdate() {
    if (text != m_known) SetText(text); // a direct write of the field
    RefreshDisplay();
}

void InputField::OnDisable() {
    // Clearing the focus also runs onEndEdit, so hiding a field finishes its edit.
    if (GetNode() && GetNode()->IsLive() && GetEngine().Events().FocusedInputField() == this)
        GetEngine().Events().SetFocus(nullptr);
}

} // namespace engine
