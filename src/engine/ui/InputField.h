#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Text;

// A single-line text entry. A tap (press and release on it) focuses it; a press anywhere
// else, disabling it or hiding it ends the edit. While focused, the text typed each frame
// (Input::TextThisFrame) is appended and backspaces (Input::BackspacesThisFrame) remove
// whole characters, up to `characterLimit` characters (UTF-8 code points; 0 = no limit);
// control characters and line breaks are dropped.
//
// Display: `textComponent` shows the text and `placeholder` is enabled only while the
// text is empty; both refresh every frame in LateUpdate.
class InputField : public Selectable {
public:
    // The text a scene is built with is the starting value (no notification). Writing the
    // field later is noticed at the next LateUpdate: it is cut to the limit and
    // onValueChanged runs then. SetText notifies at once.
    std::string text;
    int characterLimit = 0;
    // After every change of `text` (once per frame of typing), with the new text.
    Signal<void(const std::string&)> onValueChanged;
    // When an edit ends (focus lost), with the text.
    Signal<void(const std::string&)> onEndEdit;
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;

    // Sets the text (cut to the limit); listeners run when it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool IsFocused() const;
    // Focuses this field (what a tap does), when interactable.
    void ActivateInputField();
    // Ends the edit, when focused.
    void DeactivateInputField();

    // `value` cut to at most `limit` code points (0 = unlimited).
    static std::string Truncate(const std::string& value, int limit);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    // Typing from the event system while focused.
    void ApplyTyping(const std::string& typed, int backspaces);
    void RefreshDisplay();

    std::string m_known; // text as last notified
};

} // namespace engine
