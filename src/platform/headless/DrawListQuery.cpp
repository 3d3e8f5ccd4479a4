/*
 * Answers questions about a recorded draw list by walking its commands from first to last, which
 * is also drawing order. Nothing is cached, so each call sees the list as it stands at that
 * moment. The command pointers handed out point into the list itself, so they must not be used
 * after the list is rebuilt or changed.
 */
#include "platform/headless/DrawListQuery.h"

#include "engine/ui/CanvasWalker.h"

namespace engine {

using Kind = DrawCommand::Kind;

std::vector<const DrawCommand*> DrawListQuery::Texts(std::string_view text) const {
    std::vector<const DrawCommand*> out;
    for (const auto& c : m_list.commands)
        if (c.kind == Kind::Text && c.text == text) out.push_back(&c);
    return out;
}

std::vector<const DrawCommand*> DrawListQuery::TextsContaining(std::string_view part) const {
    std::vector<const DrawCommand*> out;
    for (const auto& c : m_list.commands)
        if (c.kind == Kind::Text && c.text.find(part) != std::string::npos) out.push_back(&c);
    return out;
}

const DrawCommand* DrawListQuery::FindText(std::string_view text) const {
    for (const auto& c : m_list.commands)
        if (c.kind == Kind::Text && c.text == text) return &c;
    return nullptr;
}

std::vector<const DrawCommand*> DrawListQuery::From(std::string_view source) const {
    std::vector<const DrawCommand*> out;
    for (const auto& c : m_list.commands)
        if (c.source == source && c.kind != Kind::PushClip) out.push_back(&c);
    return out;
}

std::vector<const DrawCommand*> DrawListQuery::FromSubtree(std::string_view source) const {
    std::vector<const DrawCommand*> out;
    for (const auto& c : m_list.commands) {
        if (c.kind == Kind::PushClip || c.kind == Kind::PopClip) continue;
        const std::string_view s = c.source;
        // The character after the prefix has to be '/', so "Canvas/Panel" takes "Canvas/Panel/Ok"
        // but not "Canvas/Panel2". The size test comes first and keeps s[source.size()] in range.
        if (s == source ||
            (s.size() > source.size() && s.substr(0, source.size()) == source && s[source.size()] == '/'))
            out.push_back(&c);
    }
    return out;
}

const DrawCommand* DrawListQuery::FindGeometry(std::string_view source) const {
    for (const auto& c : m_list.commands)
        if (c.kind == Kind::Geometry && c.source == source) return &c;
    return nullptr;
}

const DrawCommand* DrawListQuery::FindTextFrom(std::string_view source) const {
    for (const auto& c : m_list.commands)
        if (c.kind == Kind::Text && c.source == source) return &c;
    return nullptr;
}

const DrawCommand* DrawListQuery::TopmostAt(Vec2 point) const {
    const DrawCommand* top = nullptr;
    std::vector<Rect> clips;
    for (const auto& c : m_list.commands) {
        switch (c.kind) {
        case Kind::PushClip:
            // Each entry is already cut down by the clips around it, so the hit test needs only
            // the top one, and a pop brings back the outer area.
            clips.push_back(clips.empty() ? c.clip : CanvasWalker::Intersect(clips.back(), c.clip));
            break;
        case Kind::PopClip:
            if (!clips.empty()) clips.pop_back();
            break;
        default:
            // A later hit replaces an earlier one because later commands paint over it, so the
            // loop has to run to the end of the list.
            if ((clips.empty() || clips.back().Contains(point)) && c.Bounds().Contains(point)) top = &c;
        }
    }
    return top;
}

int DrawListQuery::IndexOf(const DrawCommand* command) const {
    if (!command || m_list.commands.empty()) return -1;
    const DrawCommand* first = m_list.commands.data();
    if (command < first || command >= first + m_list.commands.size()) return -1;
    // Pointer subtraction counts whole commands, not bytes: the third command gives 2.
    return int(command - first);
}

std::vector<std::string_view> DrawListQuery::AllTexts() const {
    std::vector<std::string_view> out;
    for (const auto& c : m_list.commands)
        if (c.kind == Kind::Text) out.push_back(c.text);
    return out;
}

} // namespace engine
