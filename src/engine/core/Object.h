#pragma once
#include <memory>

namespace engine {

// Base of nodes and components: carries a liveness token so that tweens, routines and
// slot answers can hold a weak reference and find out when the object is gone.
// An object counts as gone from the moment it is destroyed (Engine::Destroy), even
// though its memory is released only at the end of the frame.
class Object {
public:
    Object() : m_life(std::make_shared<Life>()) {}
    virtual ~Object() { m_life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    struct Life {
        bool alive = true;
    };
    // A weak token: expired or !alive once the object is destroyed.
    std::weak_ptr<Life> LifeToken() const { return m_life; }
    bool IsAlive() const { return m_life->alive; }

protected:
    void MarkDead() { m_life->alive = false; }

private:
    std::shared_ptr<Life> m_life;
};

// A weak reference to a node or component: Get() is null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_ptr(object), m_life(object ? object->LifeToken() : std::weak_ptr<Object::Life>{}) {}
    T* Get() const {
        auto life = m_life.lock();
        return life && life->alive ? m_ptr : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* m_ptr = nullptr;
    std::weak_ptr<Object::Life> m_life;
};

// True while the token's object exists and is not destroyed.
inline bool IsAlive(const std::weak_ptr<Object::Life>& token) {
    auto life = token.lock();
    return life && life->alive;
}

} // namespace engine
