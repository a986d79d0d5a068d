#pragma once

#include "ui/controls/InputField.h"
#include "ui/inputs/InputFieldError.h"
#include "ui/windows/WindowFactory.h"

#include <optional>

namespace movra::core {
class IDirectoryPath;
}

namespace movra::slides {

class ISlidesFilesRegistry;

/// Asks for the name of a new presentation, and takes only one under which nothing would be overwritten.
class SavePresentationWindow : public ui::Window<>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ui::Window<>)
    Q_PROPERTY(movra::ui::InputField* name MEMBER _name)
    Q_PROPERTY(movra::ui::InputFieldError* error MEMBER _error)
    Q_PROPERTY(movra::ui::Button* save MEMBER _save)

public:
    void Inject(ISlidesFilesRegistry& registry, core::IDirectoryPath& paths);

signals:
    void OnValidNameSubmitted(const QString& path);

protected:
    void Start() override;
    void OutsideClick() override { Close(); }

private:
    void TrySave();
    /// The id of the text that says what is wrong with the name.
    std::optional<int> Objection(const QString& name, const QString& path) const;

    ISlidesFilesRegistry* _registry = nullptr;
    core::IDirectoryPath* _paths = nullptr;
    QPointer<ui::InputField> _name;
    QPointer<ui::InputFieldError> _error;
    QPointer<ui::Button> _save;
};

SavePresentationWindow* CreateSavePresentationWindow(ui::WindowFactory& factory);

} // namespace movra::slides
