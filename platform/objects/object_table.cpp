/*
 * Keeps objects in reusable slots and turns slot positions into opaque handles. add fills a slot,
 * find and remove both go through decode, and remove puts the slot on a free list that add empties
 * before it grows the vector. Nothing here takes gdiLock(), so callers must hold it across a
 * lookup and the use of the pointer found.
 */
#include "platform/objects/object_table.h"

namespace gdi {
namespace detail {
namespace {

// Handle value = generation << kIndexBits | (index + 1): never null, and a
// reused slot gets a new generation.
constexpr unsigned kIndexBits = 24;
constexpr std::uintptr_t kIndexMask = (std::uintptr_t{1} << kIndexBits) - 1;
constexpr std::size_t kMaxSlots = kIndexMask - 1;
// Generations wrap within what fits above the index bits of a pointer.
constexpr std::uint32_t kGenerationMask = sizeof(std::uintptr_t) >= 8 ? 0xFFFFFFFFu : (1u << (32 - kIndexBits)) - 1;

}  // namespace

void* ObjectTable::add(std::unique_ptr<GdiObject> object) {
    if (!object) return nullptr;
    std::size_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        if (slots_.size() >= kMaxSlots) return nullptr;
        slots_.emplace_back();
        index = slots_.size() - 1;
    }
    // Taken only after emplace_back, which may reallocate the vector and would leave an earlier
    // reference dangling.
    Slot& slot = slots_[index];
    slot.object = std::move(object);
    // Slot 0 in generation 1 gives 0x1000001.
    const std::uintptr_t value = (static_cast<std::uintptr_t>(slot.generation) << kIndexBits) | (index + 1);
    return reinterpret_cast<void*>(value);
}

bool ObjectTable::decode(const void* handle, std::size_t& index) const {
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    const std::uintptr_t low = value & kIndexMask;
    if (low == 0 || low > slots_.size()) return false;
    index = low - 1;
    const Slot& slot = slots_[index];
    // An emptied slot already carries its next generation, so the object test is what rejects a
    // handle with that number.
    return slot.object && (value >> kIndexBits) == slot.generation;
}

GdiObject* ObjectTable::find(const void* handle) const {
    std::size_t index;
    return decode(handle, index) ? slots_[index].object.get() : nullptr;
}

std::unique_ptr<GdiObject> ObjectTable::remove(const void* handle) {
    std::size_t index;
    if (!decode(handle, index)) return nullptr;
    Slot& slot = slots_[index];
    std::unique_ptr<GdiObject> object = std::move(slot.object);
    slot.generation = (slot.generation + 1) & kGenerationMask;
    // Skipping 0 means that a plain integer below 2^24 never matches a slot.
    if (slot.generation == 0) slot.generation = 1;
    free_.push_back(index);
    return object;
}

ObjectTable& objects() {
    static ObjectTable table;
    return table;
}

std::recursive_mutex& gdiLock() {
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace detail
}  // namespace gdi
