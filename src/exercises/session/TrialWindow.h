#pragma once

#include "ui/controls/Button.h"
#include "ui/windows/WindowFactory.h"

namespace movra::exercises {

/// Asks which exercise to start.
class TrialWindow : public ui::Window<>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Button* assembly MEMBER _assembly)
    Q_PROPERTY(movra::ui::Button* select MEMBER _select)
    Q_PROPERTY(movra::ui::Button* labels MEMBER _labels)

public:
    /// The names are reported in usage events.
    enum class TrialType { None, Assembly, Select, Label };
    Q_ENUM(TrialType)

    void SetAssemblyButtonEnabled(bool enabled) { _assembly->setVisible(enabled); }
    void Close() override;

signals:
    /// `None` when the window closes without a choice.
    void OnTrialChoose(movra::exercises::TrialWindow::TrialType type);

protected:
    void Awake() override;
    void OutsideClick() override { Close(); }

private:
    void Report(TrialType type);

    ui::Button* _assembly = nullptr;
    ui::Button* _select = nullptr;
    ui::Button* _labels = nullptr;
    bool _trialChosen = false;
};

/// Gives the open window when there is one.
TrialWindow* CreateTrialWindow(ui::WindowFactory& factory);

} // namespace movra::exercises
