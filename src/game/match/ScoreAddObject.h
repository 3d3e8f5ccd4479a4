#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>

namespace game {

// One flying score of the tally's ring: a badge that flies to a score label and hands in its
// points when it lands.
class ScoreAddObject : public engine::Component {
public:
    using scoreaddcallback = std::function<void(int32_t score)>;

    static constexpr float FlightTime = 1.5f;

    // Flies this object's node to where `targetpoint` is now (world position), in 1.5 s,
    // linear; on landing calls `scoreaddcallback` with `score`, once. The caller places and
    // shows the node first. Sending an object again while it flies starts a second flight:
    // both land and each reports its own score, so nothing is lost or counted twice. The
    // object hides itself on landing unless it has been sent again meanwhile.
    void SetData(int32_t score, engine::Node* targetpoint, scoreaddcallback callback);

    // Shows the carried score, when the template gave the object a label.
    engine::Text* ScoreText = nullptr;

private:
    int m_flights = 0;
};

} // namespace game
