/*
 * Turns what a user types as a presentation's name into text for a file name, and into a path.
 */
#include "slides/files/FileNames.h"

#include "slides/model/PresentationFile.h"
#include "ui/controls/InputField.h"

#include <QDir>

namespace movra::slides {

QString WithoutForbiddenCharacters(QString name)
{
    // For example, "Unit 1/2: why?" becomes "Unit 12 why".
    return name.removeIf([](QChar character) {
        return character.category() == QChar::Other_Control || QStringView(uR"(/\:*?"<>|)").contains(character);
    });
}

void RefuseForbiddenCharacters(ui::InputField& field)
{
    // Writing the text back without notifying keeps this handler from setting itself off again.
    QObject::connect(&field, &ui::InputField::ValueChanged, &field,
                     [&field](const QString& text) { field.SetTextWithoutNotify(WithoutForbiddenCharacters(text)); });
}

QString PresentationPath(const QString& folder, const QString& name)
{
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name + '.' + PRESENTATION_EXTENSION));
}

} // namespace movra::slides
