#pragma once

#include "content/analytics/IAnalyticsProvider.h"
#include "platform/stage/Component.h"
#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"

#include <QQmlListProperty>

namespace movra::content {

/// The base of the components that turn what happens in a template into usage events.
class EventsTracker : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    MOVRA_INJECT(Component)

public:
    void Inject(IAnalyticsProvider& analyticsProvider) { _analyticsProvider = &analyticsProvider; }

protected:
    void Track(const QString& eventName, const EventDetails& details = {}) const
    {
        _analyticsProvider->TrackUserEvent(eventName, details);
    }

private:
    IAnalyticsProvider* _analyticsProvider = nullptr;
};

/// A button and the name of the event that its click sends.
class ButtonEvent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Button* button MEMBER button)
    Q_PROPERTY(QString buttonName MEMBER buttonName)

public:
    ui::Button* button = nullptr;
    QString buttonName;
};

/// A toggle and the name of the event that it sends when it is switched on.
class ToggleEvent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER toggle)
    Q_PROPERTY(QString toggleName MEMBER toggleName)

public:
    ui::Toggle* toggle = nullptr;
    QString toggleName;
};

/// `ButtonClicksTracker { ButtonEvent { button: help; buttonName: "help_click" } }`
class ButtonClicksTracker : public EventsTracker
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<movra::content::ButtonEvent> events READ Events)
    Q_CLASSINFO("DefaultProperty", "events")

public:
    QQmlListProperty<ButtonEvent> Events() { return {this, &_events}; }

protected:
    void Awake() override;

private:
    QList<ButtonEvent*> _events;
};

/// `ToggleEventsTracker { ToggleEvent { toggle: labels; toggleName: "labels_on" } }`
class ToggleEventsTracker : public EventsTracker
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<movra::content::ToggleEvent> events READ Events)
    Q_CLASSINFO("DefaultProperty", "events")

public:
    QQmlListProperty<ToggleEvent> Events() { return {this, &_events}; }

protected:
    void Awake() override;

private:
    QList<ToggleEvent*> _events;
};

} // namespace movra::content
