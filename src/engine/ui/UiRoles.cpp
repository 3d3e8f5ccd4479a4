#include "engine/ui/UiRoles.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <typeinfo>
#include <unordered_map>

namespace engine {

uint16_t UiRoles::Of(const Component& c) {
    // Main thread only, like the rest of the engine; the table grows by one entry per
    // component type ever drawn. Keyed by the type's descriptor: should a type have two
    // (across shared libraries), each simply gets its own entry.
    static std::unordered_map<const std::type_info*, uint16_t> cache;
    const std::type_info* type = &typeid(c);
    if (auto it = cache.find(type); it != cache.end()) return it->second;
    uint16_t roles = 0;
    if (dynamic_cast<const engine::Canvas*>(&c)) roles |= Canvas;
    if (dynamic_cast<const engine::CanvasGroup*>(&c)) roles |= CanvasGroup;
    if (dynamic_cast<const engine::ScrollView*>(&c)) roles |= ScrollView;
    if (dynamic_cast<const engine::RectMask*>(&c)) roles |= RectMask;
    if (dynamic_cast<const engine::Graphic*>(&c)) roles |= Graphic;
    if (dynamic_cast<const engine::Image*>(&c)) roles |= Image;
    if (dynamic_cast<const engine::Text*>(&c)) roles |= Text;
    if (dynamic_cast<const ICanvasDrawable*>(&c)) roles |= CanvasDrawable;
    cache.emplace(type, roles);
    return roles;
}

} // namespace engine
