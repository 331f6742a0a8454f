// The table of graphics objects behind the opaque handles. A handle encodes
// a slot index and the slot's generation, so a handle of a deleted object no
// longer matches and every lookup of it fails without touching freed memory.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace gdi {
namespace detail {

enum class Kind : std::uint8_t { Pen, Brush, Font, Bitmap, Region, Palette, DC };

class GdiObject {
public:
    explicit GdiObject(Kind kind) : kind_(kind) {}
    virtual ~GdiObject() = default;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Kind kind() const { return kind_; }
    // Number of contexts that have this object selected. Deleting a selected
    // object only marks it: it stays usable until its last context lets it go.
    int selections = 0;
    bool deletePending = false;
    bool stock = false;

private:
    Kind kind_;
};

class ObjectTable {
public:
    // Takes ownership; returns the new handle value, or null when the table
    // is full.
    void* add(std::unique_ptr<GdiObject> object);
    GdiObject* find(const void* handle) const;
    // Removes and returns the object; the handle becomes stale.
    std::unique_ptr<GdiObject> remove(const void* handle);

    template <class T>
    T* find(const void* handle) const {
        GdiObject* object = find(handle);
        return object != nullptr && object->kind() == T::kKind ? static_cast<T*>(object) : nullptr;
    }

private:
    struct Slot {
        std::unique_ptr<GdiObject> object;
        std::uint32_t generation = 1;
    };
    bool decode(const void* handle, std::size_t& index) const;

    std::vector<Slot> slots_;
    std::vector<std::size_t> free_;
};

// The one table of the process and the lock that every entry point holds.
ObjectTable& objects();
std::recursive_mutex& gdiLock();
using Guard = std::lock_guard<std::recursive_mutex>;

}  // namespace detail
}  // namespace gdi
