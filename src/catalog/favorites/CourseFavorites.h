#pragma once

#include <QObject>

#include <vector>

namespace movra::catalog {

/// The favourite courses of each local user. Without an active user there are none, and additions are lost.
/// A change is saved before it is announced, and throws when that fails.
class CourseFavorites : public QObject
{
    Q_OBJECT

public:
    CourseFavorites();

    /// An id that is no decimal number is never a favourite.
    bool IsFavorite(const QString& courseId) const;
    bool IsFavorite(int courseId) const { return ActiveIds().contains(courseId); }
    void AddToFavorites(int courseId);
    void RemoveFromFavorites(int courseId);

    static QString FilePath();

signals:
    /// Also when another user becomes the active one.
    void OnFavoritesChange(const QList<int>& ids);

private:
    struct Favorites
    {
        QString Email;
        QList<int> Ids;
    };

    void Load();
    QList<int> ActiveIds() const;
    void SetActiveIds(const QList<int>& ids);

    std::vector<Favorites> _favorites;
};

} // namespace movra::catalog
