// The order of a calculation's isolines: that of putting each level's
// isoline in turn in front of the first one whose level is not lower.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "isolith/engine/isolines.h"

namespace isolith {
namespace {

// Each isoline carries its level's index as its one piece's level, so the
// order shows which of two equal levels went where.
std::vector<std::unique_ptr<GIsoline>> IsolinesOf(const std::vector<double>& levels) {
    std::vector<std::unique_ptr<GIsoline>> byLevel;
    for (size_t i = 0; i < levels.size(); ++i) {
        auto isoline = std::make_unique<GIsoline>(levels[i]);
        auto piece = std::make_unique<GLine>();
        piece->level = static_cast<double>(i);
        isoline->AddLine(std::move(piece));
        byLevel.push_back(std::move(isoline));
    }
    return byLevel;
}

// The rule itself, one level at a time.
std::vector<int> InsertedOneByOne(const std::vector<double>& levels) {
    std::vector<int> order;
    for (size_t i = 0; i < levels.size(); ++i) {
        size_t at = 0;
        while (at < order.size() && levels[static_cast<size_t>(order[at])] < levels[i]) ++at;
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), static_cast<int>(i));
    }
    return order;
}

std::vector<int> TakenInLevelOrder(const std::vector<double>& levels) {
    auto byLevel = IsolinesOf(levels);
    GIsolines isolines;
    isolines.TakeInLevelOrder(byLevel);
    EXPECT_TRUE(byLevel.empty());
    std::vector<int> order;
    for (int k = 0; k < isolines.GetSize(); ++k) {
        const auto* isoline = isolines.Isoline(k);
        const auto* piece = isoline ? isoline->Piece(0) : nullptr;
        if (!piece) {
            ADD_FAILURE() << "isoline " << k << " has no piece";
            break;
        }
        order.push_back(static_cast<int>(piece->level));
    }
    return order;
}

TEST(Isolines, OrderTable) {
    const double nan = std::nan("");
    const struct {
        std::vector<double> levels;
        std::vector<int> order;
    } cases[] = {
        {{1, 2, 3}, {0, 1, 2}},
        {{3, 1, 2}, {1, 2, 0}},
        {{5, 5, 5}, {2, 1, 0}},                        // equal levels: the later first
        {{1, nan, 2}, {2, 1, 0}},                      // a NaN goes in front; what follows, in front of it
        {{2, 1, nan, 4, 3, nan}, {5, 4, 3, 2, 1, 0}},  // runs between NaNs sorted, the last run first
        {{-INFINITY, INFINITY, 0}, {0, 2, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InsertedOneByOne(c.levels), c.order);
        EXPECT_EQ(TakenInLevelOrder(c.levels), c.order);
    }
}

TEST(Isolines, RandomLevelsComeOutAsInsertedOneByOne) {
    std::mt19937 rng(24);
    std::uniform_int_distribution<int> value(0, 9);
    for (int round = 0; round < 300; ++round) {
        std::vector<double> levels(static_cast<size_t>(value(rng) * 7));
        for (double& level : levels) {
            const int v = value(rng);
            level = v == 0 ? std::nan("") : v == 1 ? -std::numeric_limits<double>::infinity() : v;
        }
        ASSERT_EQ(TakenInLevelOrder(levels), InsertedOneByOne(levels)) << "round " << round;
    }
}

}  // namespace
}  // namespace isolith
