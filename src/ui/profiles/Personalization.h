#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace movra::ui {

/// Something that a user has seen.
struct Activity
{
    QString Name;
};

/// A local user, known only by an e-mail address, which is compared exactly.
struct User
{
    QString Email;

    /// No record of activities is stored: every one counts as seen.
    void AddActivity(const QString&) {}
    bool IsHaveActivity(const QString&) const { return true; }
};

using UserPtr = std::shared_ptr<User>;

/// The process-wide events of `Personalization`.
class PersonalizationEvents : public QObject
{
    Q_OBJECT

signals:
    /// The user may be null.
    void OnActiveUserChange(const movra::ui::UserPtr& user);
    void OnUserNew(const movra::ui::UserPtr& user);
    void OnUserDelete(const movra::ui::UserPtr& user);
    void OnActivityNew(const movra::ui::Activity& activity);
};

/// The local users of this device and the active one. The file is read on first use, and written by every change before
/// its event is raised; a write that fails throws.
class Personalization
{
public:
    static PersonalizationEvents& Events();

    static const std::vector<UserPtr>& AllUsers();
    static UserPtr ActiveUser();
    static UserPtr GetUser(const QString& email);

    /// Adds a user and makes it the active one; a known address changes nothing.
    static void AddUser(const QString& email);
    static UserPtr CreateNewUser(const QString& email);
    /// Creates the user when there is none; the empty address leaves nobody active.
    static void ChangeActiveUser(const QString& email);
    static void DeleteUser(const QString& email);

    static QString GetFolderPath();
    static QString GetFilePath() { return GetFolderPath() + "/Profiles.json"; }
};

} // namespace movra::ui
