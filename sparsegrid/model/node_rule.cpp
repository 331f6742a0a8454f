#include "sparsegrid/model/node_rule.h"

#include <algorithm>
#include <cmath>

namespace sparsegrid {

namespace {
// Room for the rounding of sqrt(d2) <= R against d2 <= R * R.
constexpr double kBoundSlack = 1.0 + 1e-12;
}  // namespace

NodeRule::NodeRule(const Settings& s)
    : squares_(s.power == 2.0),
      halfPower_(0.5 * s.power),
      plateau_(s.plateau),
      tolerance_(s.tolerance),
      radius_(s.searchRadius),
      squaredTolerance_(s.tolerance > 0.0 ? s.tolerance * s.tolerance : 0.0),
      squaredRadius_(s.searchRadius >= 0.0 ? s.searchRadius * s.searchRadius : -1.0),
      searchBound_(std::max(squaredTolerance_, squaredRadius_) * kBoundSlack) {}

bool NodeRule::OnNode(double d2) const {
    return squares_ ? d2 < squaredTolerance_ : tolerance_ > std::sqrt(d2);
}

bool NodeRule::InRange(double d2) const {
    return squares_ ? d2 <= squaredRadius_ : std::sqrt(d2) <= radius_;
}

double NodeRule::Factor(double d2, double nearest) const {
    if (std::isinf(d2)) return 0.0;
    double ratio = nearest / d2;
    return squares_ ? ratio : std::pow(ratio, halfPower_);
}

void NodeSums::Add(const NodeRule& rule, double d2, double value, double weight) {
    bool on = rule.OnNode(d2);
    double f = 0.0;
    if (!on) {
        if (!rule.InRange(d2)) return;
        // A sample at distance 0 has no factor (the nearest would divide by
        // 0): it counts as lying on the node.
        on = d2 == 0.0;
        if (!on) f = rule.Factor(d2, nearest_);
    }
    if (on) {
        onWeight_ += weight;
        onValue_ += value * weight;
        ++onCount_;
    } else {
        weight_ += weight * f;
        value_ += value * f * weight;
        ++count_;
    }
}

}  // namespace sparsegrid
