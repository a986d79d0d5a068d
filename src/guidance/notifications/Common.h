#pragma once

#include <QObject>

namespace movra::guidance {

class Notifications;

/// Turns common events of the application into toasts.
class Common : public QObject
{
public:
    explicit Common(Notifications& notifications);
};

} // namespace movra::guidance
