/*
 * Combines single clicks, keys and lookups into steps that several journeys share; where a step
 * closes something, it waits until that is gone.
 */
#include "tests/journeys/support/Steps.h"

#include "ui/tooltips/Tooltip.h"

#include <QDir>

namespace movra::test {

void Fill(User& user, const QString& field, const QString& text)
{
    user.Click(field);
    user.Type(text);
}

bool SeesTooltip(const User& user)
{
    const auto* tooltip = user.Visible<ui::Tooltip>();
    return tooltip && tooltip->IsShown();
}

void ChooseResultsFolder(User& user, const QString& folder)
{
    QDir().mkpath(folder);
    user.Click("chooseResultsFolder");
    // The dialog is clicked by the folder's last part, "Class 7b" for example, so the folder is
    // made before it opens.
    user.Click(QDir(folder).dirName());
    user.Click("submit");
    user.WaitUntilGone("submit");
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
    // Line breaks and runs of spaces become one space: "12\n  34" reads "12 34".
    return user.VisibleText(user.Find(name)).simplified();
}

} // namespace movra::test
