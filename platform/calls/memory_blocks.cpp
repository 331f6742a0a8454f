// Global and local memory blocks. Both heaps are the same here: a fixed
// block's handle is its address, a movable block's handle is a separate
// token that locking turns into the address. Unknown handles fail.
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

#include "platform/gdi.h"

namespace gdi {
namespace {

struct Block {
    std::unique_ptr<BYTE[]> data;
    SIZE_T size = 0;
    int locks = 0;
};

struct Heap {
    std::mutex lock;
    std::unordered_map<const void*, Block> blocks;
    // Movable handles are addresses of these tokens, never of memory a
    // caller could confuse with the data.
    std::unordered_map<const void*, std::unique_ptr<char>> tokens;
};

Heap& heap() {
    static Heap h;
    return h;
}

HANDLE allocate(UINT flags, SIZE_T bytes) {
    // Zero-byte blocks still get a distinct address.
    const SIZE_T size = bytes == 0 ? 1 : bytes;
    std::unique_ptr<BYTE[]> data((flags & GMEM_ZEROINIT) ? new (std::nothrow) BYTE[size]()
                                                         : new (std::nothrow) BYTE[size]);
    if (!data) return nullptr;
    Heap& h = heap();
    std::lock_guard<std::mutex> guard(h.lock);
    const void* handle = data.get();
    if (flags & GMEM_MOVEABLE) {
        std::unique_ptr<char> token(new (std::nothrow) char(0));
        if (!token) return nullptr;
        handle = token.get();
        h.tokens.emplace(handle, std::move(token));
    }
    h.blocks.emplace(handle, Block{std::move(data), bytes, 0});
    return const_cast<void*>(handle);
}

LPVOID lock(HANDLE handle) {
    Heap& h = heap();
    std::lock_guard<std::mutex> guard(h.lock);
    auto it = h.blocks.find(handle);
    if (it == h.blocks.end()) return nullptr;
    ++it->second.locks;
    return it->second.data.get();
}

BOOL unlock(HANDLE handle) {
    Heap& h = heap();
    std::lock_guard<std::mutex> guard(h.lock);
    auto it = h.blocks.find(handle);
    if (it == h.blocks.end() || it->second.locks == 0) return FALSE;
    return --it->second.locks > 0 ? TRUE : FALSE;
}

SIZE_T size(HANDLE handle) {
    Heap& h = heap();
    std::lock_guard<std::mutex> guard(h.lock);
    auto it = h.blocks.find(handle);
    return it == h.blocks.end() ? 0 : it->second.size;
}

HANDLE release(HANDLE handle) {
    Heap& h = heap();
    std::lock_guard<std::mutex> guard(h.lock);
    auto it = h.blocks.find(handle);
    if (it == h.blocks.end()) return handle;
    h.blocks.erase(it);
    h.tokens.erase(handle);
    return nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
    return allocate(flags, bytes);
}
LPVOID GlobalLock(HGLOBAL block) {
    return lock(block);
}
BOOL GlobalUnlock(HGLOBAL block) {
    return unlock(block);
}
SIZE_T GlobalSize(HGLOBAL block) {
    return size(block);
}
HGLOBAL GlobalFree(HGLOBAL block) {
    return block == nullptr ? nullptr : release(block);
}
HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    return allocate(flags, bytes);
}
LPVOID LocalLock(HLOCAL block) {
    return lock(block);
}
BOOL LocalUnlock(HLOCAL block) {
    return unlock(block);
}
SIZE_T LocalSize(HLOCAL block) {
    return size(block);
}
HLOCAL LocalFree(HLOCAL block) {
    return block == nullptr ? nullptr : release(block);
}

}  // namespace gdi
