#pragma once

#include <QString>

#include <vector>

namespace movra::core {
class IDirectoryPath;
}

namespace movra::guidance::news {

struct RegisteredNews
{
    int Id = 0;
    bool Closed = false;
};

/// The news items that this device has shown or closed, kept in "News.json". A file that cannot be read counts as
/// empty; a write that fails throws.
class Serialization
{
public:
    explicit Serialization(core::IDirectoryPath& directoryPath);

    /// Null for an unknown id.
    const RegisteredNews* GetRegisteredNews(int id) const;
    bool IsNewsRegistered(int id) const { return GetRegisteredNews(id) != nullptr; }
    bool WasNewsClosed(int id) const;
    RegisteredNews& RegisterNews(int id);
    void NewsClosed(int id);

private:
    void Serialize() const;
    void Desirialize();

    QString _path;
    std::vector<RegisteredNews> _registeredNews;
};

} // namespace movra::guidance::news
