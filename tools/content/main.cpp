/*
 * Runs the command line tool: it parses the options, picks a command by its name and number of
 * arguments, and turns the outcome into an exit status. Commands that take a content folder get it
 * through ReadChecked, so a folder with mistakes stops them before they write. The status is 0 on
 * success, 1 for a caught exception and 2 when the words form no command.
 */
#include "Check.h"
#include "Install.h"
#include "Pack.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

using namespace movra::packer;

constexpr auto Commands = R"(Checks, packs and installs courses for Movra. See docs/content.md.

Commands:
  check FOLDER               names the mistakes in a content folder
  pack FOLDER PACKAGE        checks the folder and writes its package; PACKAGE/bucket is the tree for an object store
  install PACKAGE            puts a package into this user's data root, where it opens offline
  first-start FOLDER PACKED  writes the course lists and library indexes into the application's packed data)";

ContentFolder ReadChecked(const QString& folder)
{
    ContentFolder content(folder);
    QStringList warnings;
    const QStringList mistakes = FindMistakes(content, warnings);
    // Warnings are printed before the mistakes can throw, so they show up in either case and do
    // not stop the command.
    for (const QString& warning : warnings)
        std::cerr << qPrintable(warning) << '\n';
    if (!mistakes.isEmpty())
        throw movra::Error(mistakes.join('\n'));
    return content;
}

/// False when the words are no command.
bool Run(const QStringList& words, const PackOptions& options)
{
    // The size is compared first, so an empty list is never indexed. "pack A B" has 3 = 1 + 2
    // words and matches; "pack A" matches nothing and leads to the help text.
    const auto is = [&](const char* command, int arguments) {
        return words.size() == 1 + arguments && words[0] == command;
    };
    if (is("check", 1))
        ReadChecked(words[1]);
    else if (is("pack", 2))
        Pack(ReadChecked(words[1]), words[2], options);
    else if (is("install", 1))
        Install(words[1]);
    else if (is("first-start", 2))
        WriteFirstStartData(ReadChecked(words[1]), words[2]);
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Only drawing needs a display.
    const bool draws = std::ranges::count(std::span(argv, size_t(argc)), std::string_view("--previews")) > 0;
    // The kind of application must be settled before the parser runs, as the parser reads its
    // arguments from the application. That is why the raw arguments are searched for the option.
    const std::unique_ptr<QCoreApplication> application(draws ? new QGuiApplication(argc, argv)
                                                              : new QCoreApplication(argc, argv));
    const QCommandLineOption store("store", "With pack: the bucket's address, https://BUCKET.SERVICE.", "address",
                                   "https://movra.store.invalid");
    const QCommandLineOption previews("previews", "With pack: draw the previews that a course lacks. Needs a display.");
    const QCommandLineOption speech("speech", "With pack: record the descriptions with espeak-ng and opusenc.");
    const QCommandLineOption texts("texts", "With pack: add this build's interface texts and legal texts.");
    QCommandLineParser parser;
    parser.setApplicationDescription(Commands);
    parser.addHelpOption();
    parser.addOptions({store, previews, speech, texts});
    parser.addPositionalArgument("command", "One of the commands above, with its arguments.");
    parser.process(*application);

    try {
        // The values go in by position, and three of them are flags, so a swapped pair would still
        // compile.
        const PackOptions options{parser.value(store), parser.isSet(previews), parser.isSet(speech),
                                  parser.isSet(texts)};
        // showHelp ends the process itself with the given status.
        if (!Run(parser.positionalArguments(), options))
            parser.showHelp(2);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
