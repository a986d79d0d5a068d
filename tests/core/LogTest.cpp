/*
 * Tests the way of a message from its parts to the console and the log files, and the console's
 * command line. Log is static: Init attaches it to a Console, after which Log::Print and Qt's own
 * messages arrive there and in the files. Console filters what it has received by its stored
 * options and the search, while CommandLine finds commands by name and keeps the history.
 */
#include "core/log/Log.h"
#include "core/console/Command.h"
#include "core/console/CommandLine.h"
#include "core/console/ConfigSerializer.h"
#include "core/console/Console.h"
#include "core/log/FileSerializer.h"
#include "platform/runtime/Async.h"
#include "tests/core/support/CoreTest.h"

namespace movra::core {

using namespace test;

struct LogTest : CoreTest
{
    // The log outlives a test but its console does not, so it is shut down after each test.
    ~LogTest() override { Log::Shutdown(); }

    // The sender is taken from the place of the call, so this method makes it LogTest.Speak, a
    // name the test can rely on.
    void Speak() { Log::PrintWarning("Ours", MessageTag::Physics); }
};

TEST_F(LogTest, ALineIsRenderedFromItsParts)
{
    Message message("Text", MessageType::Error, MessageTag::Loading, {"Loader", "Load"}, {});
    EXPECT_EQ(message.ToString(MessageParts{}), "Text");
    EXPECT_EQ(message.ToString({.showTag = true, .showMessageType = true, .showSender = true}),
              "[Loading][Error][Loader.Load]: Text");
    // The colour wraps the bracketed type and leaves the text alone.
    EXPECT_EQ(message.ToString({.showMessageType = true, .addColor = true}), "<color=#F12C28FF>[Error]</color>: Text");
    // The last field is hundredths of a second. 3725.25 is 1 hour, 2 minutes, 5 seconds and 25
    // hundredths, and 3600.5 still shows its 0 minutes because an hour stands before them.
    for (const auto& [time, text] :
         {std::pair{0.5f, "00:50"}, {65.5f, "1:05:50"}, {3725.25f, "1:2:05:25"}, {3600.5f, "1:0:00:50"}}) {
        message.AppTime = time;
        EXPECT_EQ(message.ToString({.showAppTime = true}), QString("[%1]: Text").arg(text));
    }
    // A text of 1000 characters is kept whole. One more, and it is cut to 991 characters plus the
    // 9 of the ending, which makes 1000 again.
    EXPECT_EQ(Message(QString(1000, 'x'), {}, {}, {}, {}).SMessage, QString(1000, 'x'));
    EXPECT_EQ(Message(QString(1001, 'x'), {}, {}, {}, {}).SMessage, QString(991, 'x') + "... (cut)");
}

TEST_F(LogTest, TheSenderIsTheOutermostClassAndTheEnclosingMethod)
{
    // A return type with spaces, namespaces, inner classes and lambdas all drop out, and a
    // template parameter is replaced by its type. A free function takes the name of its source
    // file as class, and an empty signature gives Log without a method.
    const std::pair<QString, QString> cases[] = {
        {"Task<std::pair<int, int>> movra::core::Loader::Load(QString)", "Loader.Load"},
        {"auto movra::Outer::Inner::Run()::(anonymous class)::operator()() const", "Outer.Run"},
        {"const Item *movra::(anonymous namespace)::Cache::Find(int) const", "Cache.Find"},
        {"void movra::View<T>::Init() [with T = movra::Data]", "View<movra::Data>.Init"},
        {"void movra::core::Helper()", "File.Helper"},
        {"", "Log."},
    };
    for (const auto& [signature, expected] : cases) {
        const MessageSender sender = MessageSender::FromSignature(signature, "src/File.cpp");
        EXPECT_EQ(sender.Class + '.' + sender.Function, expected);
    }
}

TEST_F(LogTest, EveryMessageArrivesOnceFromAnyThreadAndFromQt)
{
    // Printed before Init, this reaches neither the console nor the file, as the counts below
    // show.
    Log::Print("Before Init");
    auto console = std::make_unique<Console>();
    Log::Init(console.get());
    // A second Init with the same console must not make messages arrive twice.
    Log::Init(console.get());
    Speak();
    qCritical("Theirs");
    Await(RunOnWorker([] { qInfo("From a worker"); }));
    Frames();
    EXPECT_EQ(console->AllMessages().size(), 3u);
    console.reset();
    // The file still takes messages once the console is destroyed, so it ends with four lines
    // where the console had three.
    Log::Print("After the console");

    const QByteArrayList lines = ReadFile(FileSerializer::LogPath()).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith("[Physics][Warning][LogTest.Speak]: Ours")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("[General][Error]"));
    EXPECT_TRUE(ReadFile(FileSerializer::StackPath()).contains("LogTest.cpp:"));
    EXPECT_EQ(CountLogged("Ours"), 1);
}

TEST_F(LogTest, AFileIsCutByTheFirstEntryThatFindsItOverItsLimit)
{
    const QString path = TempPath("log");
    // 30 + 1 + 29 + 1 + 39 bytes make exactly 100, which is not over the limit. "one" is therefore
    // just added and brings the file to 104. "two" finds it too long and drops whole lines from
    // the front, leaving the c line, and "three" finds 47 bytes and cuts nothing.
    const QByteArray lines = QByteArray(30, 'a') + '\n' + QByteArray(29, 'b') + '\n' + QByteArray(39, 'c');
    WriteFile(path, lines);
    LogFile file(path, 100);
    file.Append("one");
    EXPECT_EQ(ReadFile(path), lines + "\none");
    file.Append("two");
    file.Append("three");
    EXPECT_EQ(ReadFile(path), QByteArray(39, 'c') + "\none\ntwo\nthree");

    // The path leads through a plain file, so it cannot be opened, and Append must swallow the
    // failure.
    LogFile(path + "/unwritable", 100).Append("never fails");
}

TEST_F(LogTest, TheConsoleFiltersByItsStoredOptionsAndSurvivesBrokenOnes)
{
    // The unknown tag 99 is ignored without spoiling the rest of the options.
    WriteFile(ConfigSerializer::ConfigPath(), R"({"showWarning": false, "displayedTags": [2, 99]})");
    Console console;
    console.Print({"An ERROR", MessageType::Info, MessageTag::Loading, {}, {}});
    console.Print({"Another", MessageType::Info, MessageTag::Loading, {}, {}});
    console.Print({"error", MessageType::Warning, MessageTag::Loading, {}, {}});
    console.Print({"error", MessageType::Info, MessageTag::General, {}, {}});
    // The warning is hidden by its type and the last message by its tag, so two remain.
    EXPECT_EQ(console.DisplayedCount(), 2);
    // The search ignores case and finds "An ERROR". Showing all tags then adds the General
    // "error", but not the warning.
    console.ChangeSearch("err");
    EXPECT_EQ(console.DisplayedCount(), 1);
    console.Options().AddAllTagsToDisplay();
    EXPECT_EQ(console.DisplayedCount(), 2);
    console.Clear();
    // Had Clear only hidden the messages, showing all types would bring them back.
    console.Options().ShowAllTypes(true);
    EXPECT_EQ(console.DisplayedCount(), 0);

    // The tags are not a list, so the options fall back to their defaults as a whole, and the
    // valid showInfo is dropped with them.
    WriteFile(ConfigSerializer::ConfigPath(), R"({"showInfo": false, "displayedTags": 5})");
    EXPECT_EQ(Console().Options().DisplayedTypes().size(), MESSAGE_TYPE_COUNT);
}

TEST_F(LogTest, ACommandRunsTheOverloadThatItsWordsFitAndEndsWithItsOwner)
{
    CommandLine line;
    auto scene = std::make_unique<QObject>();
    QString ran;
    // The number of words and their types choose the action. "3" fits both a QString and an int,
    // and the int wins although the QString was added first.
    Command::Create("answer", {}, scene.get())
        .AddAction([&] { ran = "none"; })
        .AddAction<QString>([&](const QString& name) { ran = "name " + name; })
        .AddAction<int>([&](int count) { ran = "count " + QString::number(count); })
        .AddAction<QString, int>([&](const QString& name, int) { ran = "both " + name; });
    // The last two fit no overload: "two" is no int, and help takes no such word. They are the two
    // errors counted below.
    for (const auto& [typed, expected] : {std::pair{"answer", "none"},
                                          {"answer  3", "count 3"},
                                          {"answer Ada", "name Ada"},
                                          {"answer Ada 2", "both Ada"},
                                          {"answer Ada two", ""},
                                          {"help me", ""}}) {
        ran.clear();
        line.Submit(typed);
        EXPECT_EQ(ran, expected);
    }
    EXPECT_EQ(CountLogged("Wrong command arguments!"), 2);
    EXPECT_THROW(Command::Create("answer", {}, scene.get()), Error);
    EXPECT_THROW(Command::Create("two words", {}, scene.get()), Error);

    // The command goes with its owner, so typing it finds nothing and removing it by hand throws.
    scene.reset();
    line.Submit("answer");
    EXPECT_EQ(CountLogged("Command doesn't exist!"), 1);
    EXPECT_THROW(Command::Remove("answer"), Error);
}

TEST_F(LogTest, TheHistoryStopsAtBothEnds)
{
    CommandLine line;
    // The repeated "two" is kept once, or the second step back would show it again.
    for (const char* typed : {"one", "two", "two"})
        line.Submit(typed);
    EXPECT_FALSE(line.Next());
    // Braces evaluate their elements from left to right, so the steps happen in the order written.
    // The third step back stays at "one" and the second step forward stays at "two".
    const QStringList shown{*line.Previous(), *line.Previous(), *line.Previous(), *line.Next(), *line.Next()};
    EXPECT_EQ(shown, (QStringList{"two", "one", "one", "two", "two"}));
}

} // namespace movra::core
