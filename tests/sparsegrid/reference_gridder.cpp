/*
 * Computes gridded values the slow, direct way, so that results from a faster gridder can be
 * checked against it. ReferenceRun visits the nodes row by row and calls ReferenceNode for each
 * valid one, which ranks the samples by squared distance, keeps the nearest k and averages them.
 * Samples on the node, if there are any, take over the average; otherwise those in range share it,
 * weighted by distance.
 */
#include "sparsegrid/reference_gridder.h"

#include <cmath>
#include <cstddef>

namespace sparsegrid::testing {

namespace {
struct Candidate {
    double d2, value, weight;
};
}  // namespace

NodeResult ReferenceNode(const std::vector<Sample>& samples, const Settings& settings, double x, double y) {
    const std::size_t k = settings.nearestPoints < 1 ? 1 : static_cast<std::size_t>(settings.nearestPoints);
    std::vector<Candidate> list;
    for (const Sample& s : samples) {
        double d2 = (x - s.x) * (x - s.x) + (y - s.y) * (y - s.y);
        // Raised before ranking, so samples inside the plateau tie and stored order picks among
        // them. A NaN distance fails this comparison and is caught next.
        if (settings.plateau > d2) d2 = settings.plateau;
        if (std::isnan(d2)) continue;
        if (list.size() == k && !(d2 < list.back().d2)) continue;
        std::size_t at = list.size();
        while (at > 0 && list[at - 1].d2 > d2) --at;  // after every equal one: stored order decides
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), Candidate{d2, s.value, s.weight});
        if (list.size() > k) list.pop_back();
    }

    const double p = settings.power, tol = settings.tolerance, r = settings.searchRadius;
    auto onNode = [&](double d2) {
        if (p == 2.0) return tol > 0.0 && d2 < tol * tol;
        return tol > std::sqrt(d2);
    };
    auto inRange = [&](double d2) {
        if (p == 2.0) return r >= 0.0 && d2 <= r * r;
        return std::sqrt(d2) <= r;
    };
    // The list is sorted: the first candidate is the nearest.
    const double nearest = list.empty() ? 0.0 : std::sqrt(list.front().d2);
    auto factor = [&](double d2) {
        // Without this an infinite nearest distance would give inf / inf, which is NaN. A distance
        // of 0 does not get here: in range it sets anyOnNode, out of range it is skipped. With
        // nearest 1, d2 4 and power 2 the factor is 0.25.
        if (std::isinf(d2)) return 0.0;
        return std::pow(nearest / std::sqrt(d2), p);
    };
    auto onNodeOrCoincident = [&](const Candidate& c) { return onNode(c.d2) || (inRange(c.d2) && c.d2 == 0.0); };

    bool anyOnNode = false;
    for (const Candidate& c : list) anyOnNode = anyOnNode || onNodeOrCoincident(c);
    double w = 0.0, sum = 0.0;
    int count = 0;
    for (const Candidate& c : list) {
        if (anyOnNode) {
            if (!onNodeOrCoincident(c)) continue;
            w += c.weight;
            sum += c.value * c.weight;
        } else {
            if (!inRange(c.d2)) continue;
            double f = factor(c.d2);
            w += c.weight * f;
            sum += c.value * f * c.weight;
        }
        ++count;
    }
    // Written as a negation so that a NaN sum also ends here.
    if (!(w > 0.0)) return {0.0, 0};
    return {sum / w, count};
}

ReferenceGrid ReferenceRun(const std::vector<Sample>& samples, const Settings& settings, const std::vector<double>& xs,
                           const std::vector<double>& ys, const std::vector<int>& validity) {
    ReferenceGrid grid{std::vector<double>(xs.size() * ys.size(), settings.missingValue),
                       std::vector<int>(xs.size() * ys.size(), 0)};
    for (std::size_t j = 0; j < ys.size(); ++j) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            std::size_t node = j * xs.size() + i;
            // A node left out keeps the missing value and the count 0 set above.
            if (!validity.empty() && validity[node] == 0) continue;
            NodeResult r = ReferenceNode(samples, settings, xs[i], ys[j]);
            grid.values[node] = r.value;
            grid.counts[node] = r.count;
        }
    }
    return grid;
}

}  // namespace sparsegrid::testing
