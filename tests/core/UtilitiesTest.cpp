/*
 * Pins small core and brand helpers to exact results: known hash numbers, single pixels, index
 * counts and colours. The tests build what they need, except that the site test reads the shared
 * SiteConfig instance. Two of them also count the log line left by input that is passed over.
 */
#include "core/brand/ColorConfig.h"
#include "core/brand/SiteConfig.h"
#include "core/util/MeshCombiner.h"
#include "core/util/QrCreator.h"
#include "core/util/StableHash.h"
#include "platform/world/Renderer.h"
#include "tests/platform/support/TestEnvironment.h"
#include "tests/platform/support/TestWorld.h"

#include <gtest/gtest.h>

namespace movra::core {

using namespace test;

TEST(UtilitiesTest, TheStableHashKeepsItsValues)
{
    EXPECT_EQ(GetStableHashCode(u""), 371857150);
    EXPECT_EQ(GetStableHashCode(u"a"), 372029373);
    EXPECT_EQ(GetStableHashCode(u"abc"), 1099313834);
    // The view is five characters long, so the hash itself has to stop at the embedded null.
    EXPECT_EQ(GetStableHashCode(QStringView(u"ab\0cd", 5)), GetStableHashCode(u"ab"));
}

TEST(UtilitiesTest, AQrCodeIsBlackOnNothing)
{
    // 21 modules of 12 pixels, 2 pixels from the edge; a finder's rings are black, clear, black.
    const QImage code = QrCreator::Create("123");
    EXPECT_EQ(code.size(), QSize(256, 256));
    // Less the edge, 8 falls in module (8 - 2) / 12 = 0, the outer ring, and 20 in module 1, the
    // clear one. Across, 223 falls in module 18, in the core of the right finder, which starts at
    // module 14.
    EXPECT_EQ(code.pixel(8, 8), 0xFF000000);
    EXPECT_EQ(code.pixel(20, 20), 0u);
    EXPECT_EQ(code.pixel(223, 32), 0xFF000000);
    EXPECT_THROW(QrCreator::Create(QString(4000, 'x')), Error);
}

TEST(UtilitiesTest, CombinedMeshesHaveOneSubMeshForEachMaterial)
{
    TestWorld scene;
    Node* combiner = scene.world.CreateNode("Combiner");
    const auto shared = std::make_shared<Material>();
    std::vector<Node*> parts;
    for (const MaterialPtr& material : {shared, std::make_shared<Material>(), shared}) {
        parts.push_back(combiner->CreateChild("Part"));
        // The size is read after the push, so the parts stand at x 1, 2 and 3, and the last box
        // ends at 3.5.
        parts.back()->SetLocalPosition({double(parts.size()), 0, 0});
        AddMesh(*parts.back(), Mesh::Box(), material);
    }
    parts.push_back(combiner->CreateChild("Bare"));
    MeshCombiner::Combine(*combiner, parts);

    const MeshPtr mesh = combiner->GetComponent<MeshFilter>()->GetMesh();
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    // Two boxes of 36 indices share the first material.
    EXPECT_EQ(mesh->Data().subMeshes[0].indexCount, 72u);
    EXPECT_EQ(std::ranges::max(mesh->Data().positions, {}, [](const glm::vec3& point) { return point.x; }).x, 3.5f);
    EXPECT_TRUE(combiner->Children().empty());
    EXPECT_EQ(CountLogged("Bare has no matching renderer"), 1);
}

TEST(BrandTest, TheFirstOverrideWinsAndAMissingColourIsBlack)
{
    const ColorConfig colors(
        {{ColorType::Text, {Qt::gray, Qt::blue}}, {ColorType::Positive, {Qt::green, Qt::cyan}}},
        {{{12, ColorType::Positive}, {12, ColorType::None, Qt::red}, {13, ColorType::None, Qt::red}}});
    EXPECT_EQ(colors.GetColor(ColorType::Text, 1, -1), Qt::blue);
    // The first entry for 12 redirects to Positive, whose variation 1 is cyan; the entry for 13
    // names no type, so its own red counts.
    EXPECT_EQ(colors.GetColor(ColorType::Text, 1, 12), Qt::cyan);
    EXPECT_EQ(colors.GetColor(ColorType::Text, 1, 13), Qt::red);
    EXPECT_EQ(colors.GetColor(ColorType::Text, 2, 99), Qt::black);
    EXPECT_EQ(CountLogged("has no variation 2"), 1);
}

TEST(BrandTest, ACountryNeedsItsExactCodeToGetItsOwnSite)
{
    const SiteConfig& sites = SiteConfig::GetInstance();
    EXPECT_EQ(sites.GetSiteUrl("KZ"), sites.CustomSites.first().SiteUrl);
    EXPECT_EQ(sites.GetSiteDisplayName("kz"), sites.DefaultSiteName);
}

} // namespace movra::core
