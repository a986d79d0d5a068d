#pragma once

#include <QObject>
#include <QString>

namespace movra {

enum class PlatformKind { Linux, Windows, MacOS, Android, IOS };

/// The machine that the application runs on.
class IDevice : public QObject
{
    Q_OBJECT

public:
    virtual PlatformKind Kind() const = 0;
    bool IsMobile() const { return Kind() == PlatformKind::Android || Kind() == PlatformKind::IOS; }
    virtual bool HasTouch() const = 0;

    /// The same on every start, and of no use to another application.
    virtual QString UniqueId() const = 0;
    virtual QString Model() const = 0;
    virtual QString Name() const = 0;
    QString TypeName() const { return IsMobile() ? "Handheld" : "Desktop"; }
    virtual QString OperatingSystem() const = 0;

    /// The two-letter code of the user's interface language.
    virtual QString LanguageCode() const = 0;

    /// Ends the application.
    virtual void Quit() = 0;

signals:
    void LowMemory();
};

} // namespace movra
