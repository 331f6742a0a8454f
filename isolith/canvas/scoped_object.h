#pragma once

#include "platform/gdi.h"

namespace isolith {

// A pen or brush made for one drawing operation: selected into the context
// while the object lives, then the displaced object goes back and the pen or
// brush is deleted. An object that could not be made selects nothing, so the
// context keeps drawing with what it had.
class ScopedObject {
public:
    ScopedObject(gdi::HDC dc, gdi::HGDIOBJ object) : dc_(dc), object_(object) {
        if (object_) displaced_ = gdi::SelectObject(dc_, object_);
    }
    ~ScopedObject() {
        if (!object_) return;
        if (displaced_) gdi::SelectObject(dc_, displaced_);
        gdi::DeleteObject(object_);
    }
    ScopedObject(const ScopedObject&) = delete;
    ScopedObject& operator=(const ScopedObject&) = delete;

    bool Made() const { return object_ != nullptr; }

private:
    gdi::HDC dc_;
    gdi::HGDIOBJ object_;
    gdi::HGDIOBJ displaced_ = nullptr;
};

}  // namespace isolith
