/*
 * Registers the interface's services in a context, in two layers: what controls need, and on top
 * of it windows, dialogs and tools. Services that make templates go through one helper that hands
 * them the stage and their context, the others are bound directly. The file dialogs are chosen by
 * the kind of device.
 */
#include "ui/InterfaceServices.h"

#include "core/keyboard/VirtualKeyboard.h"
#include "core/scenes/SceneLoader.h"
#include "platform/runtime/Ownership.h"
#include "platform/stage/Stage.h"
#include "ui/files/ExternalFileOpener.h"
#include "ui/files/FileDialogs.h"
#include "ui/files/FileDialogsDesktop.h"
#include "ui/files/FileDialogsMobile.h"
#include "ui/images/ScreenCapturer.h"
#include "ui/system/BugReportController.h"
#include "ui/system/ToggleWindow.h"
#include "ui/tooltips/TooltipFactory.h"
#include "ui/windows/WindowBackgroundShadow.h"

namespace movra::ui {

namespace {

/// Keeps the template that mirrors the canvas for as long as the context lives.
class CanvasMirror
{
public:
    CanvasMirror(Stage& stage, Context& context)
        : _item(stage.Instantiate("ui/theme/CanvasMirror.qml", stage.Canvas(), context,
                                  {{"canvas", QVariant::fromValue(stage.Canvas())}}))
    {}
    // Ties the item's life to this object, and so to the context that owns it.
    ~CanvasMirror() { DestroyNow(_item); }

private:
    // Turns null if the item is deleted earlier by someone else, so the destructor never holds a
    // dangling pointer.
    QPointer<QQuickItem> _item;
};

/// For a service that makes templates, and so needs the stage and its own context ahead of its collaborators.
template <class Service, class... Collaborators> auto BindTemplateMaker(Context& context)
{
    // Collaborators follow the stage and the context in the order of the template arguments:
    // WindowFactory with SceneLoader is built as WindowFactory(stage, own, sceneLoader).
    return context.BindFactory<Service>(
        [](Context& own) { return std::make_unique<Service>(own.Get<Stage>(), own, own.Get<Collaborators>()...); });
}

std::unique_ptr<IFileDialogs> MakeFileDialogs(Context& context)
{
    if (context.Get<IDevice>().IsMobile())
        return context.Make<FileDialogsMobile>();
    return context.Make<FileDialogsDesktop>();
}

} // namespace

void BindControlServices(Context& context)
{
    // The type is local to this file, so no other code can ask for it; it has to be made eagerly
    // to exist at all.
    BindTemplateMaker<CanvasMirror>(context).Eager();
    BindTemplateMaker<TooltipFactory>(context);
    context.Bind<core::IWindowsShell, core::WindowsShell>();
    context.Bind<core::VirtualKeyboard>();
}

void BindInterfaceServices(Context& context)
{
    // Includes the control services, so a program with windows needs only this one call.
    BindControlServices(context);
    BindTemplateMaker<WindowFactory, core::SceneLoader>(context).Disposed();
    BindTemplateMaker<WindowBackgroundShadow, WindowFactory>(context).Eager();
    context.Bind<ToggledWindows>();
    context.Bind<ScreenCapturer>();
    context.Bind<BugReportController>();
    context.BindFactory<IFileDialogs>(&MakeFileDialogs);
    context.Bind<FileDialogs>();
    context.Bind<ExternalFileOpener>();
}

} // namespace movra::ui
