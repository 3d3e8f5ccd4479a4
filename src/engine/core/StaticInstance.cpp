/*
 * Resolves readable type names through the C++ ABI demangler and ends the program with a message
 * on stderr when a StaticInstance is dereferenced while null.
 */
#include "engine/core/StaticInstance.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine::detail {

std::string TypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence the std::free deleter.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

void MissingInstance(const std::string& typeName, const char* createdBy, const std::string& where) {
    std::fprintf(stderr,
                 "%s::Instance is used but there is none: it is created by %s, which the current scene "
                 "does not have (or has already destroyed). Declared at %s.\n",
                 typeName.c_str(), createdBy, where.c_str());
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace engine::detail
