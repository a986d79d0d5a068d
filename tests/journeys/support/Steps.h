#pragma once

#include "tests/platform/support/User.h"

namespace movra::test {

/// Clicks into a field and types.
void Fill(User& user, const QString& field, const QString& text);

/// What an item and its children show, on one line.
QString TextOf(const User& user, const QString& name);

/// A tooltip is on screen and can be read: one that would cover the field being typed is not.
bool SeesTooltip(const User& user);

/// On the general page of the settings: makes that folder, a child of the home folder, and picks it in the dialog.
void ChooseResultsFolder(User& user, const QString& folder);

/// In a course that is open in its animation mode.
void OpenLobby(User& user);

} // namespace movra::test
