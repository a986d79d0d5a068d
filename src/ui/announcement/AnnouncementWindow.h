#pragma once

#include "core/rtl/RtlComponents.h"
#include "ui/windows/WindowFactory.h"

namespace movra::ui {

/// What an announcement of the news feed shows in its window.
struct AnnouncementData
{
    QString WindowHeader;
    /// With markup.
    QString WindowContent;
    QString ButtonLabel;
};

/// Shows one announcement, with one button that closes it.
class AnnouncementWindow : public Window<AnnouncementData>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString header READ Header NOTIFY Changed)
    Q_PROPERTY(QString content READ Content NOTIFY Changed)
    Q_PROPERTY(QString okLabel READ OkLabel NOTIFY Changed)
    Q_PROPERTY(movra::ui::Button* okButton MEMBER _okButton)
    Q_PROPERTY(movra::core::RTLMultiLanguage* contentDirection MEMBER _contentDirection)

public:
    QString Header() const { return Data() ? Data()->WindowHeader : QString(); }
    QString Content() const { return Data() ? Data()->WindowContent : QString(); }
    QString OkLabel() const { return Data() ? Data()->ButtonLabel : QString(); }

protected:
    void Init() override;

private:
    QPointer<Button> _okButton;
    QPointer<core::RTLMultiLanguage> _contentDirection;
};

AnnouncementWindow* CreateAnnouncementWindow(WindowFactory& factory, const AnnouncementData& data);

} // namespace movra::ui
