#pragma once

#include <QString>

namespace movra::classroom {

/// The roles' names in the interface language of the moment.
QString TEACHER_ROLE();
QString STUDENT_ROLE();

/// One role that the host admits, with the code that leads to it.
struct ConnectionChannel
{
    static constexpr int NUM_OF_DIGITS = 3;

    ConnectionChannel(QString role, bool isAdmin);

    void RegenrateCode();

    QString Role;
    QString ConnectionCode;
    bool IsAdmin;
};

} // namespace movra::classroom
