/*
 * Turns course descriptions into Ogg recordings by piping their text through espeak-ng and then
 * opusenc. RecordDescriptions first lists the path and the spoken text of each recording on one
 * thread, then fills in the sound on several. The two lists share their indexes, so they must grow
 * together. Finished sound is kept through MadeOnce, which spares later runs the two programs for
 * unchanged texts.
 */
#include "Recordings.h"

#include "ProductCache.h"

#include "speech/cache/TextToSpeechManager.h"
#include "speech/cache/VoiceConfig.h"
#include "speech/cache/VoiceNames.h"

#include <QProcess>
#include <QThread>

#include <atomic>
#include <future>

namespace movra::packer {

namespace {

struct Reading
{
    QString language;
    QString text;
};

QByteArray Pipe(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1))
        throw Error("Cannot run " + program + ": " + process.errorString());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(program + " failed: " + QString::fromUtf8(process.readAllStandardError()));
    return process.readAllStandardOutput();
}

QByteArray Record(const Reading& reading)
{
    const QStringList speaking{"-v", reading.language, "-s", "150", "-b", "1", "--stdin", "--stdout"};
    // The fixed serial replaces opusenc's random one, so it adds no difference between runs. The
    // WAV length is ignored because espeak-ng writes its header to a pipe before the length is
    // known.
    const QStringList encoding{"--quiet", "--ignorelength", "--bitrate", "18", "--cvbr", "--comp", "2", "--serial",
                               "1",       "--padding",      "0",         "-",  "-"};
    const QByteArray text = reading.text.toUtf8();
    // Both argument lists are part of the key, the language included, so a changed speed or bit
    // rate makes a new product.
    return MadeOnce({(speaking + encoding).join(' ').toUtf8(), text},
                    [&] { return Pipe("opusenc", encoding, Pipe("espeak-ng", speaking, text)); });
}

/// The voice that the application will ask for; null when it has none.
const speech::LanguageVoiceData* FindVoice(const speech::VoiceConfig& config, const QString& language)
{
    // The order is the precedence: a language in the first and third lists gets the voice of the
    // first.
    for (const auto* voices : {&config.YandexVoices, &config.GoogleVoices, &config.AzureVoices}) {
        if (const auto* voice = speech::VoiceConfig::Find(*voices, language))
            return voice;
    }
    return nullptr;
}

QStringList Descriptions(const Json& course)
{
    QStringList descriptions{Field<QString>(course, "description")};
    for (const char* list : {"ObjectsStructure", "InteractiveAnimations"}) {
        for (const Json& entry : Field<Json>(course, list))
            descriptions.append(Field<QString>(entry, "description"));
    }
    // Equal texts in one course would get the same path, so A, B, A becomes A, B.
    descriptions.removeDuplicates();
    return descriptions;
}

void RunOnAllCores(size_t count, const std::function<void(size_t)>& job)
{
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int core = 0; core < QThread::idealThreadCount(); ++core) {
        workers.push_back(std::async(std::launch::async, [&] {
            // Each index is claimed once. With a count of 3 and two workers, 0, 1 and 2 are done,
            // then the workers draw 3 and 4 and stop.
            for (size_t index = next++; index < count; index = next++)
                job(index);
        }));
    }
    // Rethrows what a job threw. The remaining futures then wait for their workers while
    // unwinding, before `next` goes away.
    for (auto& worker : workers)
        worker.get();
}

} // namespace

std::vector<Recording> RecordDescriptions(const ContentFolder& content)
{
    const speech::VoiceConfig config = speech::VoiceConfig::Load().value_or(speech::VoiceConfig());
    std::vector<Recording> recordings;
    std::vector<Reading> readings;
    for (const QString& language : content.Languages()) {
        const speech::LanguageVoiceData* voice = FindVoice(config, language);
        if (!voice) {
            qWarning() << "The application has no voice for" << language << "- nothing is recorded in it.";
            continue;
        }
        for (const Course& course : content.courses) {
            const QString folder = language + '/' + speech::VoiceFolder(voice->VoiceCode, course.Id()) + '/';
            for (const QString& description : Descriptions(Localize(course.fields, language))) {
                const QString spoken = speech::TextToSpeechManager::FilterText(description);
                if (spoken.trimmed().isEmpty())
                    continue;
                recordings.push_back({folder + speech::VoiceId(description) + ".ogg"});
                readings.push_back({language, spoken});
            }
        }
    }
    // Both lists have their final size by now and each job writes only its own element, so no lock
    // is needed.
    RunOnAllCores(readings.size(), [&](size_t index) { recordings[index].ogg = Record(readings[index]); });
    return recordings;
}

} // namespace movra::packer
