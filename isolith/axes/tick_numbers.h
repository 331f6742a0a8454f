#pragma once

namespace isolith {

// How many decimal places a difference below 1 needs: the number of times
// |a - b| must be multiplied by 10 until it is no longer below 1 (0 for a
// difference of 1 or more, or one below 1e-30).
int DecimalsOf(double a, double b);

// The value with the fewest significant digits between a and b (a <= b):
// (12.5, 25) gives 20, (4.8, 9.6) gives 9, (-3, 7) gives 0.
double NiceNumber(double a, double b);

// The fewest decimal places (at most maxPlaces) that write value exactly, to
// within a relative 1e-9: 0.5 needs 1, 5 and -50 need 0, 0.05 needs 2.
int PlacesToWrite(double value, int maxPlaces);

}  // namespace isolith
