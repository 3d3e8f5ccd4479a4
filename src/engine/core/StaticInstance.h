#pragma once
#include "engine/core/ProcessState.h"

#include <source_location>
#include <string>
#include <typeinfo>

namespace engine {

namespace detail {
// Prints what went wrong and who should have made the instance, then aborts.
[[noreturn]] void MissingInstance(const std::string& typeName, const char* createdBy,
                                  const std::string& where);
// The readable name of a type from its typeid name.
std::string TypeName(const char* mangled);
} // namespace detail

// A published component pointer (`static Instance`), owned by the process state: a
// session's end sets it back to null. It keeps the syntax of a plain pointer:
//
//   Instance = this;  Instance = nullptr;  if (Instance) ...;  Instance == this;
//   T* t = Instance;  if (T* t = Instance) ...;  engine::Ref<T> ref(Instance);
//
// (`auto* t = Instance` cannot deduce a pointer from it: name the type, or use Get().)
//
// but `Instance->` and `*Instance` on a missing instance do not crash on a null pointer:
// they stop the program with a message naming the type and what builds it (the text
// given at the declaration), which is a fault in how the scene is put together. Callers
// that may run without it test `if (Instance)` first, as before.
//
// Converting a declaration is a one-line change (Component.h brings this header along);
// say which node or builder creates it:
//
//   static inline PopupControllerScript* Instance = nullptr;                 // before
//   static inline engine::StaticInstance<PopupControllerScript> Instance{    // after
//       "the \"PopupController\" node of every scene (BuildPopupFrame)"};
//
// Main thread only.
template <class T>
class StaticInstance final : private ProcessStatic {
public:
    explicit StaticInstance(const char* createdBy,
                            std::source_location where = std::source_location::current())
        : ProcessStatic("instance", where), m_createdBy(createdBy) {}

    StaticInstance& operator=(T* instance) {
        m_instance = instance;
        return *this;
    }

    operator T*() const { return m_instance; }
    T* Get() const { return m_instance; }
    T* operator->() const { return &Required(); }
    T& operator*() const { return Required(); }

    // Who creates the instance, as declared.
    const char* CreatedBy() const { return m_createdBy; }

private:
    T& Required() const {
        if (!m_instance) detail::MissingInstance(detail::TypeName(typeid(T).name()), m_createdBy, Where());
        return *m_instance;
    }
    void ResetProcessState() override { m_instance = nullptr; }
    bool IsAtReset() const override { return m_instance == nullptr; }

    T* m_instance = nullptr;
    const char* m_createdBy;
};

} // namespace engine
