#pragma once

#include "ui/buttons/ButtonActions.h"
#include "ui/windows/WindowFactory.h"

namespace movra::ui {

/// The about window: version, company, copyright, licence and the address of the source, as the build sets them.
class AppWindow : public Window<>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString version READ Version CONSTANT)
    Q_PROPERTY(QString company READ Company CONSTANT)
    Q_PROPERTY(QString copyright READ Copyright CONSTANT)
    Q_PROPERTY(QString licence READ Licence CONSTANT)
    Q_PROPERTY(QString sourceUrl READ SourceUrl CONSTANT)

public:
    static QString Version();
    static QString Company();
    static QString Copyright();
    static QString Licence();
    static QString SourceUrl();

protected:
    void OutsideClick() override { Close(); }
};

AppWindow* CreateAppWindow(WindowFactory& factory);

/// Makes its button open the about window.
class AppWindowButton : public ButtonAction
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(ButtonAction)

public:
    void Inject(WindowFactory& windowFactory) { _windowFactory = &windowFactory; }

private:
    void Clicked() override { CreateAppWindow(*_windowFactory); }

    WindowFactory* _windowFactory = nullptr;
};

} // namespace movra::ui
