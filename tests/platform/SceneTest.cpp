/*
 * Checks how contexts create and keep services and how scenes, components and QML items pass
 * through their life cycle. Workers, panels and helpers write each step into one Diary, which the
 * process context hands to them, and the tests compare its lines in order. Scene changes take
 * effect in a frame, so loads are followed by Frames before the diary is read.
 */
#include "platform/runtime/Ownership.h"
#include "platform/runtime/SceneManager.h"
#include "platform/stage/Component.h"
#include "platform/stage/Widget.h"
#include "tests/platform/support/User.h"

#include <QQuickWindow>

#include <gmock/gmock.h>

namespace movra::test {
namespace {

using testing::ElementsAre;

struct Diary
{
    // Empties the diary as well, so the next check sees only what happened since.
    QStringList Take() { return std::exchange(lines, {}); }

    QStringList lines;
};

struct IWorker
{
    virtual ~IWorker() = default;
};

struct Worker : IWorker
{
    explicit Worker(Diary& book, int = 0) : diary(book) {}
    ~Worker() override { diary.lines << "worker deleted"; }

    void Initialize() { diary.lines << "worker initialised"; }
    void Tick() { diary.lines << "worker ticked"; }
    void Dispose() { diary.lines << "worker disposed"; }

    Diary& diary;
};

// Needs a Worker but does not own it, so something else has to delete the worker made for it.
struct Crew
{
    explicit Crew(Worker& member) : worker(member) {}

    Worker& worker;
};

// Qt's moc does not support Q_OBJECT in class templates, so the shared steps are here and the
// classes QML can create derive from it.
template <class Base> class Writing : public Base
{
    MOVRA_INJECT(Base)

public:
    // Must run before Awake, since Write uses the pointer without a check.
    void Inject(Diary& diary) { _diary = &diary; }

private:
    void Write(const char* step) { _diary->lines << this->objectName() + ' ' + step; }
    void Awake() override { Write("awake"); }
    void OnEnable() override { Write("enabled"); }
    void Start() override { Write("started"); }
    void OnDisable() override { Write("disabled"); }
    void OnDestroy() override { Write("destroyed"); }

    Diary* _diary = nullptr;
};

class Panel : public Writing<Widget>
{
    Q_OBJECT
};

class Helper : public Writing<Component>
{
    Q_OBJECT
};

class Scenes : public testing::Test
{
protected:
    Scenes()
    {
        // Makes both types available to the pages, whose text imports Probe.
        qmlRegisterType<Panel>("Probe", 1, 0, "Panel");
        qmlRegisterType<Helper>("Probe", 1, 0, "Helper");
        process.BindInstance(diary);
    }

    // The file name is fixed, so a second page in the same test would replace the first.
    static QString Template(const QByteArray& body)
    {
        WriteFile(TempPath("Page.qml"), "import QtQuick\nimport Movra.Platform\nimport Probe\n" + body);
        return TempPath("Page.qml");
    }

    // Declared first and so destroyed last: workers still write to it while the scenes and the
    // context are torn down.
    Diary diary;
    Context process;
    Stage stage;
    SceneManager scenes{process};
};

TEST_F(Scenes, ContextsShareSinglesMakeTransientsAnewAndNameWhatIsMissing)
{
    Context scene(&process);
    process.Bind<IWorker, Worker>();
    EXPECT_EQ(&scene.Get<IWorker>(), &process.Get<IWorker>());
    // Binding IWorker to Worker does not make Worker itself available, and the error ends with the
    // missing type.
    EXPECT_THAT([&] { scene.Get<Worker>(); }, testing::ThrowsMessage<Error>(testing::EndsWith("::Worker")));

    process.Bind<Worker>().Transient();
    // Both objects are kept by the context, so the two addresses belong to living objects and must
    // differ.
    EXPECT_NE(&scene.Get<Worker>(), &scene.Get<Worker>());
}

// Both types are bound in the process context, but the worker made for the crew belongs to the
// scene that asked, and is deleted at the end of its block rather than with the process.
TEST_F(Scenes, WhatATransientNeedsAnewGoesWithTheContextThatKeepsIt)
{
    process.Bind<Worker>().Transient();
    process.Bind<Crew>().Transient();
    {
        Context scene(&process);
        scene.Get<Crew>();
    }
    EXPECT_THAT(diary.Take(), ElementsAre("worker deleted"));
}

TEST_F(Scenes, ASceneGoesThroughItsLifeInOrder)
{
    const QString page = Template("Panel { objectName: 'panel'; Helper { objectName: 'helper' } }");
    scenes.Register("Empty", [](Scene&) {});
    scenes.Register("Page", [&](Scene& scene) {
        // Each call asks for one step of the worker's life. Nothing in the page requests the
        // worker, yet it is created and run.
        scene.Services().Bind<Worker>().Initialized().Ticked().Disposed();
        stage.Instantiate(page, scene);
    });

    // Loading only queues the scene; nothing is built until the next frame.
    const Task<> loading = scenes.LoadAsync("Page");
    EXPECT_TRUE(diary.lines.isEmpty());
    Frames();
    EXPECT_TRUE(loading.IsDone());
    // Every object is awake before any is enabled, and services are initialised before the first
    // Start. A child comes before its parent.
    EXPECT_THAT(diary.Take(), ElementsAre("helper awake", "panel awake", "helper enabled", "panel enabled",
                                          "worker initialised", "helper started", "panel started", "worker ticked"));

    scenes.Load("Empty");
    Frames();
    // Leaving runs the other way: the service is disposed while the items still live, the parent
    // goes before its child, and the worker is deleted last.
    EXPECT_THAT(diary.Take(), ElementsAre("worker disposed", "panel disabled", "panel destroyed", "helper disabled",
                                          "helper destroyed", "worker deleted"));
}

TEST_F(Scenes, AKeptSceneServesLaterOnesUntilARestart)
{
    // Menu binds no Worker itself, so this works only while the kept Boot scene serves it.
    scenes.Register("Menu", [](Scene& scene) { scene.Services().Get<Worker>(); });
    scenes.Register("Boot", [&](Scene& scene) {
        scene.Services().Bind<Worker>();
        scenes.Keep(scene);
    });
    for (const char* name : {"Boot", "Menu", "Menu"}) {
        scenes.Load(name);
        Frames();
    }
    scenes.Unload(scenes.AddScene("Location"));
    Frames();
    EXPECT_FALSE(scenes.Find("Location"));
    EXPECT_TRUE(diary.lines.isEmpty());

    // The restart wins over a load asked for in the same frame, and it ends the kept scene, which
    // deletes its worker once.
    scenes.Restart("Boot");
    scenes.Load("Menu");
    Frames();
    EXPECT_EQ(scenes.ActiveName(), "Boot");
    EXPECT_THAT(diary.lines, ElementsAre("worker deleted"));
}

TEST_F(Scenes, DelegatesAndHiddenItemsFollowTheLifeCycleToo)
{
    const QString page = Template("Widget { id: root; property int count; Repeater { model: root.count; "
                                  "Item { Helper { objectName: 'row' } } } }");
    QQuickItem* root = stage.Instantiate(page, stage.SceneLayer(), process);
    // The row is created while its parent is hidden, so it wakes but is neither enabled nor
    // started until the parent shows.
    root->setVisible(false);
    root->setProperty("count", 1);
    Frames();
    EXPECT_THAT(diary.Take(), ElementsAre("row awake"));

    root->setVisible(true);
    Frames();
    root->setProperty("count", 0);
    Frames();
    EXPECT_THAT(diary.Take(), ElementsAre("row enabled", "row started", "row disabled", "row destroyed"));
}

using StageRendering = Scenes;

TEST_F(StageRendering, TheCanvasScalesByTheSmallerRatioAndTakesInput)
{
    const QString page =
        Template("Rectangle { id: root; anchors.fill: parent; TextInput { objectName: 'field'; width: 400; "
                 "anchors.centerIn: parent; font.pixelSize: 44 } }");
    stage.Instantiate(page, stage.SceneLayer(), process);
    // A width of 960 for a canvas of 1920 gives a scale of 0.5, and 720 / 0.5 makes the canvas
    // 1440 high.
    stage.Window().resize(960, 720);
    User user(stage);
    user.Click("field");
    user.Type("Сәлем");

    EXPECT_TRUE(user.Sees("Сәлем"));
    EXPECT_EQ(stage.Canvas()->size(), QSizeF(1920, 1440));
    // x = 200 becomes 100, and the top edge is 720 because screen positions count from the bottom.
    EXPECT_EQ(stage.ToScreen(stage.Canvas(), {200, 0}), QPointF(100, 720));
    EXPECT_EQ(stage.Grab().size(), QSize(960, 720));
}

} // namespace
} // namespace movra::test

#include "SceneTest.moc"
