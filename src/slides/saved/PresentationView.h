#pragma once

#include "platform/stage/Component.h"
#include "slides/model/PresentationMetadata.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Toggle.h"
#include "ui/windows/View.h"

namespace movra {
class IDevice;
}
namespace movra::core {
class PreSceneClose;
}
namespace movra::ui {
class WindowFactory;
}

namespace movra::slides {

class FileRevealer;
class ISlidesFilesRegistry;
class OptionMenu;
class OptionMenuFactory;
class SlidesFilesUI;

/// A saved presentation in a list: loads it, and offers to reveal, rename or delete its file.
class PresentationView : public ui::View<PresentationMetadata>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::InputField* name MEMBER _name)
    Q_PROPERTY(movra::ui::Button* play MEMBER _play)
    Q_PROPERTY(movra::ui::Button* acceptName MEMBER _acceptName)
    Q_PROPERTY(movra::ui::Toggle* options MEMBER _options)
    /// Where the option menu's top left corner goes.
    Q_PROPERTY(QQuickItem* menuPosition MEMBER _menuPosition)

public:
    void Inject(ui::WindowFactory& windows, OptionMenuFactory& menus, SlidesFilesUI& files,
                ISlidesFilesRegistry& registry, FileRevealer& revealer, IDevice& device,
                core::PreSceneClose& preSceneClose);

    /// Ending it renames the file, or brings the old name back.
    void StartRenameMode(bool isRenaming);

private:
    void Awake() override;
    void Init() override { _name->SetTextWithoutNotify(Data()->name); }
    void OnDestroy() override { ShowMenu(false); }

    void Play();
    void ShowMenu(bool shown);
    void Choose(const QString& label);
    void AskToDelete();

    ui::WindowFactory* _windows = nullptr;
    OptionMenuFactory* _menus = nullptr;
    SlidesFilesUI* _files = nullptr;
    ISlidesFilesRegistry* _registry = nullptr;
    FileRevealer* _revealer = nullptr;
    IDevice* _device = nullptr;
    core::PreSceneClose* _preSceneClose = nullptr;
    ui::InputField* _name = nullptr;
    ui::Button* _play = nullptr;
    ui::Button* _acceptName = nullptr;
    ui::Toggle* _options = nullptr;
    QQuickItem* _menuPosition = nullptr;
    QPointer<OptionMenu> _menu;
};

/// Copies a field's text into a label, by which the field's row can be laid out.
class PresentationViewSizeAdjuster : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* source MEMBER _source)
    Q_PROPERTY(QQuickItem* target MEMBER _target)

    void Awake() override;

    ui::InputField* _source = nullptr;
    QQuickItem* _target = nullptr;
};

} // namespace movra::slides
