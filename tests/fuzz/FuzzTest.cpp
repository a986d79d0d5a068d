#include "classroom/protocol/WireForm.h"
#include "content/libraries/LibraryTree.h"
#include "content/records/AdditionalSceneConfig.h"
#include "content/records/CoursesList.h"
#include "content/records/InteractiveAnimationsData.h"
#include "content/records/ObjectStructureData.h"
#include "core/config/ConfigVar.h"
#include "core/sound/SoundSystem.h"
#include "platform/bundles/Catalog.h"
#include "platform/gltf/Gltf.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/world/Collider.h"
#include "platform/world/Renderer.h"
#include "slides/model/PresentationFile.h"
#include "speech/cache/FormatConversionUtilities.h"
#include "tests/core/support/CoreTest.h"
#include "tests/fuzz/Mutator.h"
#include "tests/platform/support/RichFile.h"
#include "tests/platform/support/TestWorld.h"
#include "ui/text/Markup.h"

#include <QDeadlineTimer>
#include <QTextDocument>

// Whatever reads outside input either takes it or throws an Error. What it takes must be usable, and what is written
// back must read the same.

namespace movra::test {
namespace {

void UseBundle(const QByteArray& bytes)
{
    const ModelPtr model = ReadGltf(bytes, "fuzz.bundle");
    TestWorld place;
    const std::unique_ptr<Node> root(place.world.CreateNode("model"));
    Instantiate(*model, *root);
    if (auto* player = root->GetComponent<TimelinePlayer>()) {
        player->SetTime(player->Duration() * 0.7);
        player->Evaluate();
    }
    for (Renderer* renderer : root->GetComponentsInChildren<Renderer>())
        renderer->GetNode()->AddComponent<MeshCollider>(renderer->DrawnMesh());
    place.world.RaycastAll({EncapsulateBounds(*root).Center()});
}

void UseCatalog(const QByteArray& bytes)
{
    const Catalog catalog = Catalog::Parse(bytes, "catalog.json");
    for (const auto& bundles : catalog.entries) {
        for (const BundleLocation& bundle : bundles)
            EXPECT_TRUE(IsSafePathPart(bundle.Name()) && IsSafePathPart(bundle.Hash()));
    }
    EXPECT_EQ(Catalog::Parse(catalog.Write(), "copy.json").Write(), catalog.Write());
}

/// Every reader passes over the members of the other documents.
void UseDocument(const QByteArray& bytes)
{
    using namespace content;
    const Json document = ParseJson(bytes);
    FromJson<ObjectStructureData>(document);
    FromJson<AdditionalSceneConfig>(document);
    FromJson<InteractiveAnimationsData>(document).InitDictionaries();

    auto list = FromJson<CoursesList>(document);
    list.CreateDictionaries();

    if (const auto index = FromJson<LibraryItems>(document); !index.Items.empty())
        Group::GetAllCourseIds(Await(ConvertLibHierarchy(index, false)).Grps);
}

void UsePresentation(const QByteArray& bytes)
{
    using namespace slides;
    const PresentationPtr presentation = ReadPresentation(bytes);
    if (!presentation)
        return;
    presentation->SwitchToPreviousSlide();
    const QByteArray saved = WritePresentation(*presentation);
    EXPECT_NO_THROW(EXPECT_EQ(WritePresentation(*ReadPresentation(saved)), saved));
}

void UseMessage(const QByteArray& bytes)
{
    std::optional<classroom::NetworkMessage> message;
    EXPECT_NO_THROW(message = classroom::ReadMessage(bytes));
    if (!message)
        throw Error("The message was dropped");
    EXPECT_TRUE(classroom::ReadMessage(WriteMessage(*message)));
}

void UseMarkup(const QByteArray& bytes)
{
    static const QRegularExpression foreignTag("<(?!/?(p|a|span|br)[ >])");
    const QString markup = QString::fromUtf8(bytes);
    const QString html = ui::Markup::ToHtml(markup, 24, 400);
    EXPECT_FALSE(html.contains(foreignTag));
    EXPECT_EQ(ui::Markup::ToPlainText(ui::Markup::Escape(markup)).count('<'), markup.count('<'));

    QTextDocument document;
    document.setHtml(html);
    document.setTextWidth(400);
    std::ignore = document.size();
}

void UseSettings(const QByteArray& bytes)
{
    const QString path = TempPath("user.cfg");
    WriteFile(path, bytes);
    core::ConfigVar::ResetAllToDefault();
    EXPECT_NO_THROW(core::ConfigVar::LoadConfigVars(path));
    EXPECT_TRUE(std::isfinite(core::SoundSystem::soundMasterVol.FloatValue()));
    core::ConfigVar::Save(path);
    const QByteArray saved = ReadFile(path);
    // The file has no way to hold a quote inside a value, or a backslash at its end.
    if (saved.count('"') != 2 * saved.count('\n') || saved.contains("\\\""))
        return;
    core::ConfigVar::ResetAllToDefault();
    core::ConfigVar::LoadConfigVars(path);
    core::ConfigVar::Save(path);
    EXPECT_EQ(ReadFile(path), saved);
}

/// Whether a tag of the markup was understood, rather than all of it shown as it is.
bool UnderstandsMarkup(const QByteArray& bytes)
{
    const QString markup = QString::fromUtf8(bytes);
    return ui::Markup::ToPlainText(markup) != markup;
}

/// Whether a setting of the file was taken, rather than all of them left at their defaults.
bool TakesASetting(const QByteArray& bytes)
{
    const QString path = TempPath("user.cfg");
    const QString changed = TempPath("changed.cfg");
    core::ConfigVar::ResetAllToDefault();
    // What the reset changed is saved, so that only what the file changes is left to save.
    core::ConfigVar::Save(path);
    WriteFile(path, bytes);
    core::ConfigVar::LoadConfigVars(path);
    QFile::remove(changed);
    core::ConfigVar::SaveChangedVars(changed);
    return QFileInfo::exists(changed);
}

void UseAudio(const QByteArray& bytes)
{
    EXPECT_EQ(speech::FormatConversionUtilities::Decode(bytes).size() % sizeof(float), 0);
}

QByteArrayList MadeBundles()
{
    return {RichFile().Bytes(), ReadFile(GLTF_SAMPLES + "/BoxTextured-glTF-Binary/BoxTextured.glb"),
            ReadFile(GLTF_SAMPLES + "/simple_skin/simple_skin.gltf")};
}

QByteArrayList MadeMessages()
{
    using classroom::MessageBody;
    return []<size_t... Index>(std::index_sequence<Index...>)
    {
        return QByteArrayList{classroom::WriteMessage(MessageBody(std::in_place_index<Index>))...};
    }
    (std::make_index_sequence<std::variant_size_v<MessageBody>>());
}

struct Target
{
    /// Also the folder of its seeds. An input that once showed a fault is kept there.
    const char* name;
    void (*use)(const QByteArray&);
    QByteArray (Mutator::*mutate)(QByteArray);
    QByteArrayList (*madeSeeds)() = [] { return QByteArrayList(); };
    /// Set for a reader that refuses nothing: whether an input made a difference to what it gives, so that a round is
    /// seen to reach past the reader's defaults.
    bool (*tells)(const QByteArray&) = nullptr;

    QByteArrayList Seeds() const
    {
        QByteArrayList seeds = madeSeeds();
        for (const QFileInfo& file : QDir(SourcePath("tests/fuzz/seeds/") + '/' + name).entryInfoList(QDir::Files))
            seeds << ReadFile(file.filePath());
        return seeds;
    }

    friend void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

    bool Takes(const QByteArray& input) const
    {
        try {
            use(input);
            return true;
        } catch (const Error&) {
            return false;
        }
    }
};

const Target TARGETS[] = {
    {"bundle", UseBundle, &Mutator::Model, MadeBundles},
    {"catalog", UseCatalog, &Mutator::Document},
    {"document", UseDocument, &Mutator::Document},
    {"presentation", UsePresentation, &Mutator::Document},
    {"message", UseMessage, &Mutator::Document, MadeMessages},
    {.name = "markup", .use = UseMarkup, .mutate = &Mutator::Bytes, .tells = UnderstandsMarkup},
    {.name = "settings", .use = UseSettings, .mutate = &Mutator::Bytes, .tells = TakesASetting},
    {"audio", UseAudio, &Mutator::Ogg},
};

class Fuzz : public CoreTest, public testing::WithParamInterface<Target>
{
protected:
    // A long round would fill the memory with complaints.
    Fuzz() : _recorder(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~Fuzz() override { qInstallMessageHandler(_recorder); }

private:
    QtMessageHandler _recorder;
};

/// MOVRA_FUZZ_SECONDS makes the round longer and MOVRA_FUZZ_SEED another one. The input that failed is left in the
/// build folder, as fuzz/<target>.
TEST_P(Fuzz, DamagedInputIsUsableOrRefused)
{
    constexpr int SHORT_ROUND = 300;
    const Target& target = GetParam();
    const QString lastInput = BuildPath("fuzz") + '/' + target.name;
    const QDeadlineTimer end(std::chrono::seconds(qEnvironmentVariableIntValue("MOVRA_FUZZ_SECONDS")));
    Mutator mutator(qEnvironmentVariableIntValue("MOVRA_FUZZ_SEED"));

    const QByteArrayList seeds = target.Seeds();
    ASSERT_GT(std::ranges::count_if(seeds, [&](const QByteArray& seed) { return target.Takes(seed); }), 0);

    int count = 0;
    int taken = 0;
    int told = 0;
    for (QByteArray base; (count < SHORT_ROUND || !end.hasExpired()) && !HasFailure(); ++count) {
        // Damage that is taken adds up for a while.
        if (count % 16 == 0)
            base = seeds[mutator.Below(seeds.size())];
        const QByteArray input = (mutator.*target.mutate)(base);
        WriteFile(lastInput, input);
        if (target.Takes(input)) {
            ++taken;
            told += target.tells && target.tells(input) ? 1 : 0;
            base = input;
        }
    }
    std::printf("%d inputs, %d taken\n", count, taken);
    if (target.tells) {
        // Markup is shown whatever it holds, and a settings file gives what it can: neither may refuse an input.
        EXPECT_EQ(taken, count);
        EXPECT_GT(told, 0);
    } else {
        EXPECT_GT(taken, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::ValuesIn(TARGETS), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace movra::test
