#pragma once
#include "engine/render/DrawList.h"

#include <string_view>
#include <vector>

namespace engine {

// Questions about a recorded draw list, for tests and tools: what was drawn, from which
// node, where. The list must outlive the query.
class DrawListQuery {
public:
    explicit DrawListQuery(const DrawList& list) : m_list(list) {}

    // Text commands whose text is exactly `text`, in drawing order.
    std::vector<const DrawCommand*> Texts(std::string_view text) const;
    // Text commands whose text contains `part`.
    std::vector<const DrawCommand*> TextsContaining(std::string_view part) const;
    // The first Text command with exactly this text; null when none.
    const DrawCommand* FindText(std::string_view text) const;

    // Commands from the node at `source` (its path), in drawing order.
    std::vector<const DrawCommand*> From(std::string_view source) const;
    // Commands from that node or any node below it ("Canvas/Panel" takes "Canvas/Panel/Ok").
    std::vector<const DrawCommand*> FromSubtree(std::string_view source) const;
    // The first Geometry (or Text) command from `source`; null when none.
    const DrawCommand* FindGeometry(std::string_view source) const;
    const DrawCommand* FindTextFrom(std::string_view source) const;
    bool WasDrawn(std::string_view source) const { return !From(source).empty(); }

    // The last drawn Geometry or Text command whose bounds contain `point` and that no
    // active clip hides there (the one seen on top); null when none.
    const DrawCommand* TopmostAt(Vec2 point) const;
    // Index of a command in the list (for ordering checks); -1 when not in it.
    int IndexOf(const DrawCommand* command) const;

    // Every Text command's text, in drawing order (for failure messages).
    std::vector<std::string_view> AllTexts() const;

private:
    const DrawList& m_list;
};

} // namespace engine
