#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "isolith_map_style.h"

namespace mapcore {

// A colour reference as both libraries take it: 0x00BBGGRR.
using ColorRef = IsolithColor;
using isolith_map::MakeColorRef;

// A named colour ramp given by a few anchor colours (0xRRGGBB as published).
// Colours are taken along the ramp's path through the OKLab space at equal
// perceptual distances, so neighbouring bands differ by the same amount
// everywhere on the ramp.
struct ColorRamp {
    const char* name;
    const char* description;
    std::vector<std::uint32_t> anchors;
    // Runs from one colour through a neutral middle anchor to another: the
    // two halves may be given to the values either side of a centre.
    bool diverging = false;
};

// The ramps this program computes itself, in the order --help lists them.
const std::vector<ColorRamp>& BuiltInRamps();

// The ramp of that name, or null.
const ColorRamp* FindRamp(const std::string& name);

// count colours from the first anchor to the last (count >= 1; one colour is
// the first anchor).
std::vector<ColorRef> SampleRamp(const ColorRamp& ramp, int count);

// The colours of bands bands, of which the first below lie below a centre
// value: a diverging ramp gives them its first half and the rest its second
// half, each sampled over its own bands, so that the neutral middle falls at
// the centre; the terrain ramp gives those below (the sea) blues and the rest
// its land colours. Null ramps or other ramps: the plain sample.
std::vector<ColorRef> SampleAroundCentre(const ColorRamp& ramp, int bands, int below);

// Whether SampleAroundCentre places a centre on the ramp: diverging ramps
// and terrain do.
bool TakesCentre(const ColorRamp& ramp);

// Perceptual lightness (OKLab L, 0 to 1) of a colour reference.
double Lightness(ColorRef color);

// The name that selects the colour scale's own ramp instead of ours.
constexpr const char* kScaleRampName = "scale";

}  // namespace mapcore
