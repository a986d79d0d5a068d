#include "tests/journeys/support/Steps.h"

#include "ui/files/FileDialogsDesktop.h"

#include <QDir>
#include <QQuickWindow>

namespace movra::test {

void Fill(User& user, const QString& field, const QString& text)
{
    user.Click(field);
    user.Type(text);
}

void ChooseResultsFolder(User& user, const QString& folder)
{
    QDir().mkpath(folder);
    user.Click("chooseResultsFolder");
    // Qt's own dialog lies outside the canvas.
    QQuickItem* const window = user.Find<ui::DesktopDialogWindow>()->window()->contentItem();
    user.Click(user.Find(QDir(folder).dirName(), window));
    user.Click(user.Find("Select", window));
    user.Find(folder);
}

void OpenLobby(User& user)
{
    user.Click("testLeft");
    user.Click("onlineQuiz");
    user.WaitUntilGone("onlineQuiz");
}

QString TextOf(const User& user, const QString& name)
{
    return user.VisibleText(user.Find(name)).simplified();
}

} // namespace movra::test
