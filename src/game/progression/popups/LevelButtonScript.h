#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

// One level of the level list: completed (green flag), current (tick, the only one that
// can be pressed) or locked (neither).
class LevelButtonScript : public engine::Component {
public:
    engine::Text* LevelText = nullptr;
    engine::Text* CityNameText = nullptr;
    engine::Image* CharacterImage = nullptr;
    engine::Node* TickObject = nullptr;
    engine::Node* GreenFlag = nullptr;
    // Shown on a locked level (neither flag nor tick).
    engine::Node* LockObject = nullptr;
    engine::Button* LevelButton = nullptr;
    int32_t Level = 0;
    std::string CityName;

    // `tickcheck`: the current level; `notcompletelevel`: a locked level.
    void SetData(int32_t level, std::string cityname, std::string charactericon, bool tickcheck,
                 bool notcompletelevel);
    // Selects the map tab (closing the list) and glides to the level's marker, whose start
    // popup then opens.
    void ButtonClick();
    // Makes LevelButton's clicks run ButtonClick for as long as this lives.
    void BindClick();

private:
    engine::Connection m_click;
};

} // namespace game
