#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Engine;

// Builds a fresh, dormant node tree for a template. The root's local transform is the
// template's: Instantiate keeps it under the new parent.
using TemplateBuilder = std::function<std::unique_ptr<Node>(Engine&)>;

// A template loaded from the resources.
struct Template {
    std::string path;
    TemplateBuilder builder;
};

// An asynchronous template load: done in a later frame. `asset` is null when the path
// names no template.
struct ResourceRequest {
    bool isDone = false;
    const Template* asset = nullptr;
};

// Templates registered under paths such as "Popups/AlertPopup".
class Resources {
public:
    explicit Resources(Engine& engine) : m_engine(engine) {}

    void Register(const std::string& path, TemplateBuilder builder);
    void Unregister(const std::string& path) { m_templates.erase(path); }
    bool Has(const std::string& path) const { return m_templates.contains(path); }
    // Null for a missing path.
    const Template* Load(const std::string& path) const;
    // Completes at the start of the next frame.
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);

    // Builds the template and attaches it as the last child of `parent` (it wakes when
    // the parent is live). Null for a missing template or parent.
    Node* Instantiate(const Template* asset, Node* parent);
    Node* Instantiate(const std::string& path, Node* parent) { return Instantiate(Load(path), parent); }

private:
    friend class Engine;
    void BeginFrame();

    Engine& m_engine;
    std::unordered_map<std::string, std::unique_ptr<Template>> m_templates;
    std::vector<std::pair<std::string, std::shared_ptr<ResourceRequest>>> m_requests;
};

} // namespace engine
