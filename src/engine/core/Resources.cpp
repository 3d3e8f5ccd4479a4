/*
 * Keeps template builders by path, answers loads at once or at the next BeginFrame, and builds
 * node trees under a parent.
 */
#include "engine/core/Resources.h"

#include "engine/core/Engine.h"

namespace engine {

// Registering a path again destroys its previous Template, so pointers that Load returned for it
// must not be used afterwards.
void Resources::Register(const std::string& path, TemplateBuilder builder) {
    auto t = std::make_unique<Template>();
    t->path = path;
    t->builder = std::move(builder);
    m_templates[path] = std::move(t);
}

const Template* Resources::Load(const std::string& path) const {
    auto it = m_templates.find(path);
    return it == m_templates.end() ? nullptr : it->second.get();
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    m_requests.emplace_back(path, request);
    return request;
}

// The path is looked up here, not in LoadAsync, so a template registered in between is still
// found.
void Resources::BeginFrame() {
    auto requests = std::move(m_requests);
    m_requests.clear();
    for (auto& [path, request] : requests) {
        request->asset = Load(path);
        request->isDone = true;
    }
}

Node* Resources::Instantiate(const Template* asset, Node* parent) {
    if (!asset || !parent || !parent->IsAlive()) return nullptr;
    std::unique_ptr<Node> tree = asset->builder(m_engine);
    // A builder may return no tree; nothing is attached then.
    if (!tree) return nullptr;
    return parent->AddChild(std::move(tree));
}

} // namespace engine
