#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"

#include <functional>

namespace game {

// Where the player's character stands on the stage: it starts at DefaultPosition and glides
// between the five places on request, through the slots below (answered while enabled).
// Every move tweens Character's local position to the place in 0.35 s with the default ease,
// from wherever the character is. A move requested while another runs does not cancel it:
// both run, the later one lands last, and each runs its action when it completes, so a
// judging chain waiting on an earlier move is never dropped.
class CharacterMoveController : public engine::Component {
public:
    // --- signal slots (static) ---
    using movetopreviewposition = engine::Signal<void()>;
    using movetodefaultposition = engine::Signal<void()>;
    using movetomakeupposition = engine::Signal<void()>;
    // The action runs once, when the move completes.
    using movetoresultshowposition = engine::Signal<void(std::function<void()> othercharacteractivecallback)>;
    using movetosingleresultshowposition = engine::Signal<void(std::function<void()> callback)>;

    static inline engine::StaticSlot<movetopreviewposition> MoveToPreviewPosition;
    static inline engine::StaticSlot<movetodefaultposition> MoveToDefaultPosition;
    static inline engine::StaticSlot<movetomakeupposition> MoveToMakeupPosition;
    static inline engine::StaticSlot<movetoresultshowposition> MoveToResultShowPosition;
    static inline engine::StaticSlot<movetosingleresultshowposition> MoveToSingleResultShowPosition;

    // --- scene values (local positions) ---
    engine::Node* Character = nullptr;
    engine::Vec3 DefaultPosition{};
    engine::Vec3 PreviewPosition{};
    engine::Vec3 MakeupPosition{};
    engine::Vec3 ResultShowPosition{}; // versus
    engine::Vec3 SingleResultShowPosition{};

    static constexpr float MoveDuration = 0.35f;

    void MoveToPreviewPositionFunction() { MoveTo(PreviewPosition, nullptr); }
    void MoveToDefaultPositionFunction() { MoveTo(DefaultPosition, nullptr); }
    void MoveToMakeupPositionFunction() { MoveTo(MakeupPosition, nullptr); }
    void MoveToResultShowPositionFunction(std::function<void()> othercharacteractivecallback) {
        MoveTo(ResultShowPosition, std::move(othercharacteractivecallback));
    }
    // Without an action nothing runs at the end.
    void MoveToSingleResultShowPositionFunction(std::function<void()> callback) {
        MoveTo(SingleResultShowPosition, std::move(callback));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Puts the character at DefaultPosition at once.
    void Start() override;

private:
    void MoveTo(engine::Vec3 place, std::function<void()> done);

    engine::Connection m_preview, m_default, m_makeup, m_result, m_singleResult;
};

} // namespace game
