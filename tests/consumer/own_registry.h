// The read side of the host's own registry: what it has received.
#pragma once

#include <cstddef>

#if defined(_WIN32) && defined(OWN_REGISTRY_BUILD)
#define OWN_REGISTRY_API __declspec(dllexport)
#elif defined(_WIN32)
#define OWN_REGISTRY_API __declspec(dllimport)
#else
#define OWN_REGISTRY_API __attribute__((visibility("default")))
#endif

namespace own {

struct Received {
    std::size_t entries = 0;
    std::size_t types = 0;
    std::size_t instanceCalls = 0;
};

OWN_REGISTRY_API Received received();

} // namespace own
