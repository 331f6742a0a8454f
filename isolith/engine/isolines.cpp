#include "isolith/engine/isolines.h"

namespace isolith {

GIsoline::~GIsoline() {
    for (int i = 0; i < GetSize(); ++i) delete Piece(i);
}

int GIsoline::AddLine(std::unique_ptr<GLine> piece) {
    const int index = GetSize();
    InsertAt(index, piece.get());
    static_cast<void>(piece.release());  // the isoline owns it from here
    return index;
}

GIsolines::~GIsolines() {
    for (int i = 0; i < GetSize(); ++i) delete Isoline(i);
}

int GIsolines::InsertSorted(std::unique_ptr<GIsoline> isoline) {
    int position = 0;
    while (position < GetSize() && Isoline(position)->level < isoline->level) ++position;
    InsertAt(position, isoline.get());
    static_cast<void>(isoline.release());  // the set owns it from here
    return position;
}

}  // namespace isolith
