#pragma once

#include <memory>
#include <vector>

#include "sparsegrid/bands/samples_by_y.h"
#include "sparsegrid/candidates/bucket_index.h"
#include "sparsegrid/model/sample.h"
#include "sparsegrid/model/settings.h"

namespace sparsegrid {

// What a run's node evaluators search, built from the samples alone: the
// buckets, and for the nearest-sample path the samples sorted by y that its
// row bands are drawn from. Built once per run; read-only afterwards, so the
// evaluators of every thread of the run read it at once.
class SearchTables {
public:
    // The samples must outlive the tables. Built on up to `threads` threads,
    // with the same result for any number. May throw std::bad_alloc.
    SearchTables(const std::vector<Sample>& samples, const Settings& settings, int threads);
    SearchTables(const SearchTables&) = delete;
    SearchTables& operator=(const SearchTables&) = delete;

    const std::vector<Sample>& Samples() const { return samples_; }
    // The number of nearest samples a node takes (a count below 1 is taken
    // as 1); every sample is a candidate of every node when it is at least
    // the sample count.
    int NearestPoints() const { return nearestPoints_; }
    bool EverySample() const { return static_cast<std::size_t>(nearestPoints_) >= samples_.size(); }
    const BucketIndex& Buckets() const { return buckets_; }
    // Null on the every-sample path, and when a sample lies at a place that
    // is not finite (no band can hold it).
    const SamplesByY* ByY() const { return byY_.get(); }

private:
    const std::vector<Sample>& samples_;
    int nearestPoints_;
    BucketIndex buckets_;
    std::unique_ptr<SamplesByY> byY_;
};

}  // namespace sparsegrid
