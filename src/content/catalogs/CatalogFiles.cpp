#include "content/catalogs/CatalogFiles.h"

#include "core/log/Log.h"
#include "platform/system/Files.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace movra::content {

namespace {

/// Null when the name holds no possible date.
QDateTime TryGetCatalogDate(const QString& fileName)
{
    static const QRegularExpression dated(R"(catalog_(\d+)\.(\d+)\.(\d+)\.(\d+)\.(\d+)\.(\d+)\.json)",
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = dated.match(fileName);
    const auto number = [&](int position) {
        bool isNumber = false;
        const int value = match.captured(position).toInt(&isNumber);
        return isNumber ? value : -1;
    };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

} // namespace

QString GetPlatform(PlatformKind kind)
{
    switch (kind) {
    case PlatformKind::Linux:
        return "StandaloneLinux64";
    case PlatformKind::Windows:
        return "StandaloneWindows64";
    case PlatformKind::MacOS:
        return "StandaloneOSX";
    case PlatformKind::Android:
        return "Android";
    case PlatformKind::IOS:
        return "iOS";
    }
    return {};
}

std::vector<S3Object> NewestRemoteCatalogs(const std::vector<S3Object>& listing, const QString& platform)
{
    QStringList groups;
    std::vector<S3Object> newest;
    for (const S3Object& object : listing) {
        const QStringList pieces = object.Key.split(u'/');
        if (!object.Key.contains(u".json") || object.Key.contains(u"_gsdata_") || pieces.size() < 3
            || pieces[pieces.size() - 2] != platform)
            continue;
        if (pieces.first().isEmpty() || !std::ranges::all_of(pieces, IsSafePathPart)) {
            core::Log::PrintWarning("The catalog " + object.Key
                                    + " is refused: it would lie outside the catalogs folder");
            continue;
        }
        const QString group = object.Key.section(u'/', 0, -3);
        if (const qsizetype known = groups.indexOf(group); known < 0) {
            groups.append(group);
            newest.push_back(object);
        } else if (object.LastModified > newest[known].LastModified) {
            newest[known] = object;
        }
    }
    return newest;
}

QStringList LocalCatalogsIn(const QString& folder)
{
    std::multimap<QDateTime, QString, std::greater<>> byDate;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.json"}, QDir::Files)) {
        if (const QDateTime date = TryGetCatalogDate(file.fileName()); date.isValid())
            byDate.emplace(date, file.filePath());
    }
    QStringList files;
    for (const auto& [date, path] : byDate)
        files.append(path);
    return files;
}

QStringList GetLocalCatalogFiles(const QString& root, const QString& platform)
{
    QStringList files;
    for (QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         folders.hasNext();) {
        const QFileInfo folder = folders.nextFileInfo();
        if (folder.fileName() == platform)
            files += LocalCatalogsIn(folder.filePath()).mid(0, 1);
    }
    files.sort();
    return files;
}

} // namespace movra::content
