#pragma once

namespace isolith {

struct ImagePixel {
    int x = 0;  // column from the left
    int y = 0;  // row from the top
};

struct WorldPoint {
    double x = 0.0;
    double y = 0.0;
};

// Ties an image to world coordinates by two reference points: the image
// pixels p1 and p2 lie at the world points w1 and w2. The scales follow from
// the pair and are recomputed on every change.
class GBitmapLocation {
public:
    // One world unit per pixel, lower-left corner at the world origin and the
    // world Y axis pointing up, for an image of the given size.
    void SetDefault(int width, int height);
    void Set(ImagePixel p1, ImagePixel p2, WorldPoint w1, WorldPoint w2);

    WorldPoint PixelToWorld(int px, int py) const;
    // Rounded to the nearest pixel and clamped to 0 ... width and 0 ... height
    // (the size itself is a valid answer: it names the far edge).
    ImagePixel WorldToPixel(WorldPoint w, int width, int height) const;

    double WorldPerPixelX() const { return worldPerPixelX_; }
    double WorldPerPixelY() const { return worldPerPixelY_; }
    double PixelsPerWorldX() const { return pixelsPerWorldX_; }
    double PixelsPerWorldY() const { return pixelsPerWorldY_; }

private:
    void ComputeScales();

    ImagePixel p1_, p2_;
    WorldPoint w1_, w2_;
    double worldPerPixelX_ = 0.0;
    double pixelsPerWorldX_ = 0.0;
    double worldPerPixelY_ = 0.0;
    double pixelsPerWorldY_ = 0.0;
};

}  // namespace isolith
