#pragma once
// A small interface scene on the headless backend for the engine's interface tests.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessBackend.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace uitest {

using namespace engine;

struct UiFixture : ::testing::Test {
    Engine engine;
    HeadlessBackend backend{engine};

    // Builds scene "T" with `build` (nodes under the root) and runs the frame that loads it
    // plus one more, so the scene is awake, started and drawn.
    void Build(std::function<void(Node& root)> build) {
        engine.Scenes().Register("T", [build](Scene& s, Engine&) { build(s.Root()); });
        engine.Scenes().LoadScene("T");
        backend.Frames(2);
    }

    static Node* AddCanvas(Node& parent, const std::string& name, int sortingOrder) {
        Node* n = parent.CreateChild(name);
        n->size = {Engine::LayoutWidth, Engine::LayoutHeight};
        n->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return n;
    }
    // A node with an image, centred at `pos` in its parent.
    static Node* AddBox(Node& parent, const std::string& name, Vec2 pos, Vec2 size,
                        Color color = Color::White()) {
        Node* n = parent.CreateChild(name);
        n->SetLocalPosition(pos);
        n->size = size;
        n->AddComponent<Image>()->color = color;
        return n;
    }
    // A button with an image; clicks counted in `clicks`.
    static Button* AddButton(Node& parent, const std::string& name, Vec2 pos, Vec2 size, int* clicks,
                             std::vector<Connection>& keep) {
        Node* n = AddBox(parent, name, pos, size);
        Button* b = n->AddComponent<Button>();
        if (clicks) keep.push_back(b->AddListener([clicks] { ++*clicks; }));
        return b;
    }

    void Press(Vec2 p) {
        engine.GetInput().FeedDown(p);
        backend.Frame();
    }
    void MoveTo(Vec2 p) {
        engine.GetInput().FeedMove(p);
        backend.Frame();
    }
    void Release(Vec2 p) {
        engine.GetInput().FeedUp(p);
        backend.Frame();
    }
    void Tap(Vec2 p) { backend.Tap(p); }

    std::vector<Connection> connections;
};

} // namespace uitest
