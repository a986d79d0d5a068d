#pragma once

#include <QString>

namespace movra::ui {
class InputField;
}

namespace movra::slides {

/// Drops what some system refuses in a file's name, so that presentations can be passed round.
QString WithoutForbiddenCharacters(QString name);

/// From now on the field drops such characters as they are typed.
void RefuseForbiddenCharacters(ui::InputField& field);

/// The full path of the presentation of that name in a folder.
QString PresentationPath(const QString& folder, const QString& name);

} // namespace movra::slides
