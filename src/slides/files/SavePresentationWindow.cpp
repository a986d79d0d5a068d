/*
 * Cleans the typed name, checks it, and either shows an objection or emits the full path and
 * closes. The window writes no file itself; that is left to whoever listens. Inject has to come
 * before the first submit, since TrySave uses both pointers unchecked.
 */
#include "slides/files/SavePresentationWindow.h"

#include "core/files/IDirectoryPath.h"
#include "core/texts/TextFieldData.h"
#include "slides/files/FileNames.h"
#include "slides/files/ISlidesFilesRegistry.h"
#include "slides/files/TextIds.h"

#include <QDir>

namespace movra::slides {

void SavePresentationWindow::Inject(ISlidesFilesRegistry& registry, core::IDirectoryPath& paths)
{
    _registry = &registry;
    _paths = &paths;
}

void SavePresentationWindow::Start()
{
    RefuseForbiddenCharacters(*_name);
    connect(_save, &ui::Button::Clicked, this, &SavePresentationWindow::TrySave);
    connect(_name, &ui::InputField::Submitted, this, &SavePresentationWindow::TrySave);
    _name->Select();
}

void SavePresentationWindow::TrySave()
{
    // The button and the field's submit both lead here, and a second one during closing would emit
    // the path again.
    if (IsClosing())
        return;
    QString name = _name->Text();
    _registry->FormatFileName(name);
    // The field takes over the formatted name, so an objection concerns the text the user sees.
    _name->SetText(name);

    const QString path = PresentationPath(_paths->SlidesFolder(), name);
    if (const std::optional<int> objection = Objection(name, path)) {
        _error->ShowError(core::TextFieldData::GetText(*objection));
        _name->Select();
        return;
    }
    emit OnValidNameSubmitted(QDir::toNativeSeparators(path));
    Close();
}

std::optional<int> SavePresentationWindow::Objection(const QString& name, const QString& path) const
{
    if (name.isEmpty())
        return TextId::PresentationNameEmpty;
    if (name != WithoutForbiddenCharacters(name))
        return TextId::PresentationNameForbidden;
    // The registry also knows names from other folders, while the disk check finds a file at this
    // path that the registry doesn't list.
    if (_registry->IsFileExists(name) || QFile::exists(path))
        return TextId::PresentationNameTaken;
    return std::nullopt;
}

SavePresentationWindow* CreateSavePresentationWindow(ui::WindowFactory& factory)
{
    return factory.Create<SavePresentationWindow>(
        {"slides/files/SavePresentationTemplate.qml", ui::WindowKind::CloseOlder});
}

} // namespace movra::slides
