#pragma once

#include "content/books/BookLoaderS3.h"
#include "platform/system/Files.h"

#include <QFileInfo>

#include <memory>

namespace movra::content {

/// The base of whoever provides a remote JSON document as a record of type `T`; a subclass says where it lives.
/// `id` picks one document of the kind (a course, a language) and is refused when it could lead out of a folder.
template <class T> class BookDataProvider
{
public:
    virtual ~BookDataProvider() = default;

protected:
    explicit BookDataProvider(BookLoaderS3& loader) : _loader(loader) {}

    virtual QString GetRemotePath(const S3UrlData& urlData, const QString& id) const = 0;
    virtual QString GetLocalFolder(const QString& id) const = 0;
    virtual QString GetFileName(const QString& id) const = 0;

    /// The held record, whichever id it was loaded for, unless `forceUpdate` is set. Never null.
    Task<std::shared_ptr<T>> Load(QString id, bool forceUpdate = false, bool ignoreAutonomousMode = false,
                                  bool redownloadCorrupted = true)
    {
        if (!_cachedResult || forceUpdate) {
            std::shared_ptr<T> record;
            const BookLoaderS3::Parser parse = [&record](const Json& document) {
                record = std::make_shared<T>(FromJson<T>(document));
            };
            const Book book = Locate(id);
            co_await _loader.LoadDocument(book, parse, Complain, ignoreAutonomousMode, redownloadCorrupted);
            _cachedResult = record;
        }
        co_return _cachedResult;
    }

    /// Loads anew. When nothing parses, a held record stays.
    Task<> Update(QString id)
    {
        try {
            co_await Load(id, true);
        } catch (const JsonError&) {
            if (!_cachedResult)
                throw;
        }
    }

    Task<bool> IsUpToDate(QString id) { co_return co_await _loader.IsUpToDate(Locate(id)); }
    Task<bool> IsRemoteDataExist(QString id) { co_return co_await _loader.ExistsRemotely(Locate(id)); }

    /// Unconditional. The held record stays.
    Task<> DownloadBook(QString id) { co_await _loader.Download(Locate(id)); }

    bool LocalDataExists(const QString& id) const
    {
        return IsSafePathPart(id) && QFileInfo::exists(Locate(id).localPath);
    }

    /// The held record and the backup stay.
    void ClearLocalData(const QString& id) { _loader.DeleteLocalCopy(Locate(id)); }

private:
    static QString Complain(const QString& willRedownload, const QString& reason)
    {
        return "Cannot parse json (redownload: " + willRedownload + "): " + reason + ' ';
    }

    Book Locate(const QString& id) const
    {
        RequireSafePathPart(id);
        return {GetRemotePath(S3UrlData{.MovraBooks = {}}, id), CombinePath(GetLocalFolder(id), GetFileName(id))};
    }

    BookLoaderS3& _loader;
    std::shared_ptr<T> _cachedResult;
};

} // namespace movra::content
