/*
 * Checks the two algorithms behind the packing service, which lays out the parts of a model in
 * space. Node Breaker results are compared with worked positions, because it spreads parts out on
 * rings and circles. EB-AFIT results are checked by rule: boxes keep their volume, stay inside the
 * container and do not overlap. `Explode` asks the service for Node Breaker alone, while the
 * EB-AFIT tests call that class directly.
 */
#include "platform/runtime/Error.h"
#include "study/packing/EB_AFIT.h"
#include "study/packing/PackingService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace movra::study {
namespace {

const Container ROOM(0, 10, 10, 3);

Item Box(int id, const Vec3& center, const Vec3& size)
{
    return {id, Bounds::FromCenter(center, size), 1};
}

AlgorithmPackingResult Explode(const std::vector<Item>& items)
{
    // One container and one algorithm are passed in, so the first result of the first container is
    // the whole answer.
    return PackingService::Pack({ROOM}, items, {int(AlgorithmType::NodeBreaker)}).at(0).AlgorithmPackingResults.at(0);
}

void ExpectAt(const Item& item, const Vec3& position)
{
    EXPECT_LT(glm::distance(item.wFinalPos(), position), 1e-9) << "item " << item.ID;
}

void ExpectSoundPacking(const Container& container, const AlgorithmPackingResult& result)
{
    const auto farCorner = [](const Item& item) {
        return item.wFinalPos() + Vec3(item.PackDimX, item.PackDimY, item.PackDimZ);
    };
    for (const Item& a : result.PackedItems) {
        // Packing may turn a box, so its sides are not compared one by one; their product must
        // still be its volume.
        EXPECT_NEAR(a.PackDimX * a.PackDimY * a.PackDimZ, a.Volume, 1e-6);
        EXPECT_TRUE(glm::all(glm::greaterThan(a.wFinalPos(), Vec3(-1e-6))));
        EXPECT_TRUE(
            glm::all(glm::lessThan(farCorner(a), Vec3(container.Length, container.Height, container.Width) + 1e-6)));
        for (const Item& b : result.PackedItems) {
            const Vec3 shared = glm::min(farCorner(a), farCorner(b)) - glm::max(a.wFinalPos(), b.wFinalPos());
            // Two boxes overlap only if they share a stretch on all three axes. Boxes that touch
            // share 0 on one axis, which the tolerance lets through.
            ASSERT_TRUE(&a == &b || !glm::all(glm::greaterThan(shared, Vec3(1e-6)))) << a.ID << " overlaps " << b.ID;
        }
    }
}

TEST(PackingService, ReportsEveryAlgorithmByNameWithItsStatistics)
{
    const auto results =
        PackingService::Pack({ROOM}, {Box(1, Vec3(0), {5, 2, 3}), Box(2, Vec3(0), {15, 2, 2})}, {2, 1});

    const auto& runs = results.at(0).AlgorithmPackingResults;
    EXPECT_EQ(runs.at(0).AlgorithmName, "EB-AFIT");
    EXPECT_FALSE(runs[0].IsCompletePack);
    // The first box has volume 30 and the room 300, hence 10 percent. The second is 15 long and
    // cannot fit into 10, so 30 of 90 gives 33.33 percent.
    EXPECT_DOUBLE_EQ(runs[0].PercentContainerVolumePacked, 10);
    EXPECT_DOUBLE_EQ(runs[0].PercentItemVolumePacked, 33.33);
    // The results come in the order the algorithms were asked for, here 2 before 1.
    EXPECT_EQ(runs.at(1).AlgorithmName, "Node Breaker");
    EXPECT_DOUBLE_EQ(runs[1].PercentItemVolumePacked, 100);
}

TEST(PackingService, RefusesAnUnknownAlgorithmAndAnEmptyModel)
{
    EXPECT_THROW(PackingService::Pack({ROOM}, {Box(1, Vec3(0), Vec3(1))}, {3}), Error);
    EXPECT_THROW(Explode({}), Error);
}

TEST(PackingService, LaysOutFlatParts)
{
    const auto result = Explode({Box(1, Vec3(0), {2, 0, 1}), Box(2, Vec3(0), {1, 0, 1})});

    // The total volume is 0 as well; the share must come out as 0 and not as the result of
    // dividing by zero.
    EXPECT_EQ(result.PercentItemVolumePacked, 0);
    EXPECT_NE(result.PackedItems.at(0).wFinalPos(), result.PackedItems.at(1).wFinalPos());
}

TEST(NodeBreaker, PutsATallModelOnARingAroundTheOrigin)
{
    std::vector<Item> items;
    for (int i = 0; i < 9; ++i)
        items.push_back(Box(i, {5, i * 2.0, 5}, {1, 2, 2}));

    const auto placed = Explode(items).PackedItems;

    // The radius of 3.3 is 1.1 times 3, the diagonal of a 1 by 2 by 2 box. Each part keeps its own
    // height plus 1.8: part 2 goes from 4 to 5.8. Eight parts make a full turn, so part 8 stands
    // above part 0.
    ExpectAt(placed[0], {3.3, 1.8, 0});
    ExpectAt(placed[2], {0, 5.8, 3.3});
    ExpectAt(placed[8], {3.3, 17.8, 0});
}

TEST(NodeBreaker, PutsAFlatModelOnWideningCirclesSmallestFirst)
{
    std::vector<Item> items;
    for (int size = 73; size > 0; --size)
        items.push_back(Box(size, {0, 2, 0}, Vec3(3, 0, 4) * double(size)));
    // A box of size n is 3n by 4n with a diagonal of 5n. The largest one gives a radius of 120.45.
    const double radius = 0.3 * 1.1 * 5 * 73;

    const auto placed = Explode(items).PackedItems;

    // The boxes are added from the largest down but placed from the smallest up, so index 2 holds
    // size 3 and lies at 120.45 + 15 = 135.45.
    ExpectAt(placed[2], {radius + 5 * 3, 2, 0});
    ExpectAt(placed[11], {0, 2, radius + 5 * 12});
    ExpectAt(placed[14], {0, 2 + radius + 5 * 15, 0});
    // This circle is 1.2 times as wide: 144.54 + 360 = 504.54 for size 72.
    ExpectAt(placed[71], {0, 2, 1.2 * radius + 5 * 72});
}

TEST(EbAfit, FillsContainersThatItsBoxesTile)
{
    // The volumes match exactly, as in the last case: 64 + 16 + 16 = 96 = 6 * 4 * 4. The case with
    // sides of 0.1 needs sums that survive rounding.
    const std::pair<Container, std::vector<Item>> cases[] = {
        {{0, 4, 4, 4}, {{1, 2, 2, 2, 8}}},
        {{0, 0.3, 0.3, 0.1}, {{1, 0.1, 0.1, 0.1, 9}}},
        {{0, 2, 9, 3}, {{1, 9, 1, 2, 3}}},
        {{0, 6, 4, 4}, {{1, 4, 4, 4, 1}, {2, 2, 2, 2, 2}, {3, 1, 2, 4, 2}}},
    };
    for (const auto& [container, items] : cases) {
        const auto result = EB_AFIT().Run(container, items);
        EXPECT_TRUE(result.IsCompletePack);
        EXPECT_NEAR(TotalVolume(result.PackedItems), container.Volume, 1e-9);
        ExpectSoundPacking(container, result);
    }
}

TEST(EbAfit, NeverOverlapsOrLosesBoxes)
{
    // A fixed seed makes the generator repeat the same numbers on each run.
    std::mt19937 random(7);
    // Gives sides in steps of 0.5, from 0.5 up to half of `most`: for 10 that is at most 5.
    const auto side = [&](int most) { return 0.5 * double(1 + random() % unsigned(most)); };
    for (int round = 0; round < 12; ++round) {
        const Container container(0, 4 + side(12), 4 + side(12), 2 + side(12));
        std::vector<Item> items;
        for (int id = 0; id < 8; ++id)
            items.push_back({id, side(10), side(10), side(10), 3});

        const auto result = EB_AFIT().Run(container, items);

        // Eight kinds with three boxes each make 24, and every one must turn up as packed or
        // unpacked.
        EXPECT_EQ(result.PackedItems.size() + result.UnpackedItems.size(), 24U);
        EXPECT_TRUE(result.IsCompletePack || TotalVolume(result.PackedItems) > container.Volume / 2);
        ExpectSoundPacking(container, result);
    }
}

} // namespace
} // namespace movra::study
