// The k nearest samples found through the buckets are exactly those of a pass
// over all samples in stored order, ties and search bound included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "sparsegrid/candidates/bucket_index.h"
#include "sparsegrid/candidates/nearest_selection.h"

namespace sparsegrid {
namespace {

using Entry = NearestSelection::Entry;

// The stored-order insertion pass, on raised squared distances.
std::vector<Entry> PassInStoredOrder(const std::vector<Sample>& samples, const NodeRule& rule, std::size_t k, double x,
                                     double y) {
    // The list stays ascending by squared distance and holds at most k entries at the end of each
    // turn. k must be at least 1, since the last entry is read as soon as the size equals k.
    std::vector<Entry> list;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double dx = x - samples[i].x, dy = y - samples[i].y;
        double d2 = rule.Raise(dx * dx + dy * dy);
        // The negated comparison also skips a squared distance that is not a number; one equal to
        // the bound stays in.
        if (!(d2 <= rule.SearchBound())) continue;
        // A full list turns away a distance equal to its last one, so among equals the sample
        // stored first keeps its place.
        if (list.size() == k && !(d2 < list.back().d2)) continue;
        // upper_bound gives the place after all equal entries: a new 4 in {1, 4, 9} goes between 4
        // and 9, which keeps ties in stored order.
        auto at = std::upper_bound(list.begin(), list.end(), d2, [](double v, const Entry& e) { return v < e.d2; });
        list.insert(at, Entry{d2, static_cast<int>(i)});
        if (list.size() > k) list.pop_back();
    }
    return list;
}

// Distances are compared without a tolerance, so both ways must round alike. The size assertion
// returns from this helper on a mismatch, which keeps the indexing inside both lists.
void ExpectSameEntries(const std::vector<Entry>& got, const std::vector<Entry>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].index, want[i].index) << "rank " << i;
        EXPECT_EQ(got[i].d2, want[i].d2) << "rank " << i;
    }
}

TEST(NearestSelection, OfferOrderDoesNotMatter) {
    // Distances 3, 1, 2, 2, 1 at stored positions 0..4, offered backwards.
    const double d2[] = {9, 1, 4, 4, 1};
    // Offered backwards with k = 1, position 4 comes first and position 1, at the same distance,
    // must still displace it. A k of 40 leaves the selection part full, with five entries.
    for (int k : {1, 2, 3, 4, 40}) {
        NearestSelection forward(k), backward(k);
        for (int i = 0; i < 5; ++i) forward.Offer(d2[i], i);
        for (int i = 4; i >= 0; --i) backward.Offer(d2[i], i);
        ExpectSameEntries(backward.Ranked(), forward.Ranked());
        // Squared distance 1 lies at positions 1 and 4, then 4 at 2 and 3, then 9 at 0; k = 3
        // therefore keeps 1, 4, 2.
        const std::vector<int> order = {1, 4, 2, 3, 0};
        ASSERT_EQ(forward.Ranked().size(), std::min<std::size_t>(5, static_cast<std::size_t>(k)));
        for (std::size_t i = 0; i < forward.Ranked().size(); ++i) EXPECT_EQ(forward.Ranked()[i].index, order[i]);
    }
}

struct Layout {
    const char* name;
    std::vector<Sample> samples;
};

std::vector<Sample> Lattice(int n, double step, std::mt19937& random) {
    // Samples on a coarse lattice, many at the same place: ties everywhere.
    std::uniform_int_distribution<int> cell(0, 6);
    std::vector<Sample> samples(static_cast<std::size_t>(n));
    for (Sample& s : samples) s = {cell(random) * step, cell(random) * step, 1.0, 1.0};
    return samples;
}

std::vector<Layout> Layouts() {
    // One generator feeds the layouts in turn, so adding or moving a layout changes the samples of
    // those after it.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Layout> layouts;
    layouts.push_back({"Lattice", Lattice(300, 1.0, random)});
    std::vector<Sample> uniform(500), cluster(400), line(200);
    for (Sample& s : uniform) s = {100 * unit(random), 50 * unit(random), 1, 1};
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        // 40 of the 400 samples spread over a square of side 100, the other 360 crowd into one of
        // side 0.5.
        double spread = i % 10 == 0 ? 100.0 : 0.5;
        cluster[i] = {spread * unit(random), spread * unit(random), 1, 1};
    }
    for (Sample& s : line) s = {3.0, 10 * unit(random), 1, 1};
    layouts.push_back({"Uniform", uniform});
    layouts.push_back({"Clustered", cluster});
    layouts.push_back({"OnALine", line});
    // No extent in x or y, and all distances tie: k = 49 must leave out just the last stored of
    // the 50 when all are in range.
    layouts.push_back({"AllAtOnePlace", std::vector<Sample>(50, Sample{2, 2, 1, 1})});
    return layouts;
}

TEST(BucketIndex, FindsWhatAPassOverAllSamplesFinds) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> node(-20.0, 120.0);
    for (const Layout& layout : Layouts()) {
        BucketIndex index(layout.samples);
        for (int k : {1, 3, 12, 49}) {
            for (double radius : {1e9, 2.0, 0.0}) {
                for (double plateau : {0.0, 1.0, 30.0}) {
                    Settings settings;
                    settings.searchRadius = radius;
                    settings.plateau = plateau;
                    NodeRule rule(settings);
                    // Shared by the 40 nodes below, hence the Clear before each Collect; entries
                    // left from one node would otherwise compete at the next.
                    NearestSelection selection(k);
                    for (int trial = 0; trial < 40; ++trial) {
                        // Lattice nodes tie with lattice samples; others land anywhere.
                        double x = trial % 2 ? std::floor(node(random) / 20) : node(random);
                        double y = trial % 2 ? std::floor(node(random) / 20) : node(random);
                        selection.Clear();
                        index.Collect(x, y, rule, rule.SearchBound(), selection);
                        SCOPED_TRACE(::testing::Message() << layout.name << " k " << k << " R " << radius << " plateau "
                                                          << plateau << " at " << x << ", " << y);
                        ExpectSameEntries(selection.Ranked(),
                                          PassInStoredOrder(layout.samples, rule, static_cast<std::size_t>(k), x, y));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace sparsegrid
