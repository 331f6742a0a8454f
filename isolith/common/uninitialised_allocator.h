#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace isolith {

// A vector allocator whose resize leaves new elements of a trivial type
// unwritten: scratch arrays sized for the worst case then cost resident
// memory only for the part a pass writes, since the system hands out
// untouched pages for nothing. Every element must be written before it is
// read. Stateless; any thread.
template <class T>
class UninitialisedAllocator : public std::allocator<T> {
    static_assert(std::is_trivially_default_constructible<T>::value && std::is_trivially_destructible<T>::value,
                  "only elements that need no construction may stay unwritten");

public:
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };

    UninitialisedAllocator() noexcept = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

    // Value-initialisation (what resize asks for) becomes default-
    // initialisation, which writes nothing; a value given is still copied in.
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

}  // namespace isolith
