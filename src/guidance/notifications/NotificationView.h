#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/ProgressBar.h"
#include "ui/text/HyperText.h"

namespace movra::guidance {

/// The process-wide events of the notifications panel's entries.
class NotificationEvents : public QObject
{
    Q_OBJECT

signals:
    void OnCloseStatic();
};

/// One entry of the notifications panel. It shows its header and time, and whatever is added to it.
class NotificationView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString date MEMBER _date NOTIFY Changed)
    Q_PROPERTY(QString header MEMBER _header NOTIFY Changed)
    Q_PROPERTY(bool hasContent READ HasContent NOTIFY Changed)
    Q_PROPERTY(bool hasProgress MEMBER _hasProgress NOTIFY Changed)
    Q_PROPERTY(bool hasButtons MEMBER _hasButtons NOTIFY Changed)
    Q_PROPERTY(QString progressBarLeftText MEMBER _progressBarLeftText NOTIFY Changed)
    Q_PROPERTY(QString progressBarRightText MEMBER _progressBarRightText NOTIFY Changed)
    Q_PROPERTY(movra::ui::HyperText* content MEMBER _content)
    Q_PROPERTY(movra::ui::ProgressBar* progressBar MEMBER _progressBar)
    Q_PROPERTY(QQuickItem* buttonsContent MEMBER _buttonsContent)
    Q_PROPERTY(movra::ui::Button* close MEMBER _close)
    Q_PROPERTY(movra::ui::Button* pause MEMBER _pause)
    Q_PROPERTY(movra::ui::Button* action MEMBER _action)

public:
    using Action = std::function<void()>;

    static NotificationEvents& Events();

    void Init(const QString& header);
    NotificationView& AddHeader(const QString& text);
    NotificationView& AddContent(const QString& text);
    /// The spans between braces are links to `actions`.
    NotificationView& AddInteractiveContent(const QString& text, ui::HyperText::Actions actions);
    /// The caller moves the bar.
    ui::ProgressBar& AddProgressBar(const QString& leftText, const QString& rightText);
    NotificationView& AddStandardButton(const QString& label, Action action);
    NotificationView& AddMainButton(const QString& label, Action action);
    NotificationView& AddDestructiveButton(const QString& label, Action action);
    NotificationView& AddPauseButton(Action action);
    /// The entry's main button, which closes the panel before it acts.
    NotificationView& AddAction(const QString& label, Action action);
    NotificationView& AddOnCloseAction(Action action);

    const QString& GetHeader() const { return _header; }
    const std::optional<QString>& GetContent() const { return _contentText; }
    /// The entry is closing.
    bool Doomed() const { return _doomed; }
    /// Destroys the entry even when a close action throws, and passes that failure on.
    void Close();

signals:
    void OnClose();
    void OnActionClick();

private:
    bool HasContent() const { return !_contentText.value_or(QString()).isEmpty(); }
    NotificationView& AddButton(ui::Button::Kind kind, const QString& label, Action action);

    QString _date;
    QString _header;
    std::optional<QString> _contentText;
    QString _progressBarLeftText;
    QString _progressBarRightText;
    bool _hasProgress = false;
    bool _hasButtons = false;
    bool _doomed = false;
    std::vector<Action> _closeActions;
    QPointer<ui::HyperText> _content;
    QPointer<ui::ProgressBar> _progressBar;
    QPointer<QQuickItem> _buttonsContent;
    QPointer<ui::Button> _close;
    QPointer<ui::Button> _pause;
    QPointer<ui::Button> _action;
};

} // namespace movra::guidance
