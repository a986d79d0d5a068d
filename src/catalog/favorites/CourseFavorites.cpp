/*
 * Keeps a list of course ids for each local user's e-mail address, in memory and in one JSON file.
 * Reads go through ActiveIds, which looks up the active user's record, and changes go through
 * SetActiveIds, which writes the file, then replaces the list in memory and then tells the
 * listeners.
 */
#include "catalog/favorites/CourseFavorites.h"

#include "core/files/FileHandler.h"
#include "core/log/Log.h"
#include "platform/json/Json.h"
#include "ui/profiles/Personalization.h"

namespace movra::catalog {

using core::FileHandler;
using ui::Personalization;

CourseFavorites::CourseFavorites()
{
    Load();
    // The ids depend on who is active, so a change of user is announced as a change of favourites.
    connect(&Personalization::Events(), &ui::PersonalizationEvents::OnActiveUserChange, this,
            [this] { emit OnFavoritesChange(ActiveIds()); });
}

QString CourseFavorites::FilePath()
{
    return Personalization::GetFolderPath() + "/FavoriteCourses.json";
}

void CourseFavorites::Load()
{
    // A missing file simply means that there are no favourites yet, and gives no warning.
    if (!QFile::exists(FilePath()))
        return;
    try {
        for (const Json& record : ParseJson(FileHandler::ReadBytesFile(FilePath()), FilePath()))
            _favorites.push_back({Field<QString>(record, "Email"), Field<QList<int>>(record, "Ids")});
    } catch (const Error& error) {
        // Drops the records read before the error too: if the third one fails, the first two do
        // not stay.
        _favorites.clear();
        core::Log::PrintWarning("The favourites cannot be read: " + error.Message());
    }
}

bool CourseFavorites::IsFavorite(const QString& courseId) const
{
    bool isNumber = false;
    const int id = courseId.toInt(&isNumber);
    // For "12a" the conversion yields 0, so without the flag such an id would be looked up as
    // course 0.
    return isNumber && IsFavorite(id);
}

void CourseFavorites::AddToFavorites(int courseId)
{
    // Keeps ids unique, and spares a write and a signal when nothing changes.
    if (!IsFavorite(courseId))
        SetActiveIds(ActiveIds() << courseId);
}

void CourseFavorites::RemoveFromFavorites(int courseId)
{
    if (QList<int> ids = ActiveIds(); ids.removeAll(courseId) > 0)
        SetActiveIds(ids);
}

QList<int> CourseFavorites::ActiveIds() const
{
    const ui::UserPtr user = Personalization::ActiveUser();
    const auto record = user ? std::ranges::find(_favorites, user->Email, &Favorites::Email) : _favorites.end();
    return record == _favorites.end() ? QList<int>() : record->Ids;
}

void CourseFavorites::SetActiveIds(const QList<int>& ids)
{
    const ui::UserPtr user = Personalization::ActiveUser();
    if (!user)
        return;

    // Works on a copy: if the write below throws, the list in memory still matches what was there
    // before, and no signal is sent.
    std::vector<Favorites> favorites = _favorites;
    // Each save also drops the records of users who no longer exist.
    std::erase_if(favorites, [](const Favorites& record) { return !Personalization::GetUser(record.Email); });
    const auto record = std::ranges::find(favorites, user->Email, &Favorites::Email);
    (record == favorites.end() ? favorites.emplace_back() : *record) = {user->Email, ids};

    Json file = Json::array();
    for (const Favorites& each : favorites)
        file.push_back({{"Email", each.Email}, {"Ids", each.Ids}});
    FileHandler::WriteBytesFile(FilePath(), WriteJson(file));

    _favorites = std::move(favorites);
    emit OnFavoritesChange(ids);
}

} // namespace movra::catalog
