#pragma once

#include <QHash>
#include <QObject>

namespace movra::ui {

class WindowFactory;

/// What has the learner's whole attention: a tutorial, a tour, an exercise or a quiz. Nothing that the learner did not
/// ask for opens over one of them. A holder counts from `Begin` until `End` or its destruction.
class Engagements : public QObject
{
public:
    static Engagements& Instance();

    /// Again for the same holder changes nothing.
    void Begin(const QObject* holder);
    void End(const QObject* holder);
    bool IsAnyActive() const { return !_holders.isEmpty(); }
    /// Whether an engagement or a window has the user's attention, also one that is still closing.
    bool IsUserBusy(const WindowFactory& windowFactory) const;

private:
    QHash<const QObject*, QMetaObject::Connection> _holders;
};

} // namespace movra::ui
