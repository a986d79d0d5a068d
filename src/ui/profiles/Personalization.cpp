/*
 * Keeps the list of local users and the active one in memory and mirrors them to a JSON file.
 * Reads and changes go through `Current`, which loads the file when the path differs from the
 * loaded one. A change edits that state, calls `SaveData`, and only then raises its events, so
 * listeners find memory and file already updated.
 */
#include "ui/profiles/Personalization.h"

#include "core/files/FileHandler.h"
#include "platform/json/Json.h"
#include "platform/system/SystemPaths.h"

namespace movra::ui {

namespace {

// `active` is either null or shares an entry of `users`; it is not a separate copy.
struct Profiles
{
    QString path;
    std::vector<UserPtr> users;
    UserPtr active;

    UserPtr Find(const QString& email) const
    {
        const auto found = std::ranges::find(users, email, &User::Email);
        return found == users.end() ? nullptr : *found;
    }
};

Profiles Deserialize(const QString& path)
{
    try {
        Profiles profiles{path};
        const Json file = ParseJson(ReadFile(path));
        for (const Json& user : Field<std::vector<Json>>(file, "AllUsers"))
            profiles.users.push_back(std::make_shared<User>(User{Field<QString>(user, "Email")}));
        if (const auto email = Field<std::optional<QString>>(file, "ActiveUserEmail"))
            profiles.active = profiles.Find(*email);
        return profiles;
    } catch (const Error&) {
        // An `Error` drops whatever was read and leaves no users. The path is kept, or `Current`
        // would read the file again on every call.
        return {path};
    }
}

/// Read once for each data root.
Profiles& Current()
{
    static Profiles profiles;
    // The path starts out empty, so the first call loads.
    if (const QString path = Personalization::GetFilePath(); path != profiles.path)
        profiles = Deserialize(path);
    return profiles;
}

void SaveData()
{
    const Profiles& profiles = Current();
    Json file{{"AllUsers", Json::array()},
              {"ActiveUserEmail", profiles.active ? Json(profiles.active->Email) : Json()}};
    for (const auto& user : profiles.users)
        file["AllUsers"].push_back({{"Email", user->Email}});
    core::FileHandler::WriteBytesFile(profiles.path, WriteJson(file));
}

} // namespace

PersonalizationEvents& Personalization::Events()
{
    static PersonalizationEvents events;
    return events;
}

const std::vector<UserPtr>& Personalization::AllUsers()
{
    return Current().users;
}

UserPtr Personalization::ActiveUser()
{
    return Current().active;
}

UserPtr Personalization::GetUser(const QString& email)
{
    return Current().Find(email);
}

void Personalization::AddUser(const QString& email)
{
    if (GetUser(email))
        return;
    // Holds its own pointer, since a listener may change the list while the events are raised.
    const UserPtr user = Current().users.emplace_back(std::make_shared<User>(User{email}));
    Current().active = user;
    SaveData();
    emit Events().OnUserNew(user);
    emit Events().OnActiveUserChange(user);
}

UserPtr Personalization::CreateNewUser(const QString& email)
{
    // Does not look for an existing entry, so the caller must check first or the address is listed
    // twice.
    const UserPtr user = Current().users.emplace_back(std::make_shared<User>(User{email}));
    SaveData();
    emit Events().OnUserNew(user);
    return user;
}

void Personalization::ChangeActiveUser(const QString& email)
{
    UserPtr user = GetUser(email);
    if (!user && !email.isEmpty())
        user = CreateNewUser(email);
    // Selecting the active user again ends here, without a write or an event. A new address is
    // written twice: by `CreateNewUser` with the previous active user, then below with the new
    // one.
    if (std::exchange(Current().active, user) == user)
        return;
    SaveData();
    emit Events().OnActiveUserChange(user);
}

void Personalization::DeleteUser(const QString& email)
{
    // This pointer keeps the record alive for the events after it has left the list.
    const UserPtr user = GetUser(email);
    if (!user)
        return;
    std::erase(Current().users, user);
    const bool wasActive = Current().active == user;
    if (wasActive)
        Current().active = nullptr;
    SaveData();
    emit Events().OnUserDelete(user);
    if (wasActive)
        emit Events().OnActiveUserChange(nullptr);
}

QString Personalization::GetFolderPath()
{
    return SystemPaths::DataRoot() + "/Data/Personalization";
}

} // namespace movra::ui
