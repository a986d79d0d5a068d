/*
 * Supplies the role names, with English fallbacks, and draws a channel's random code;
 * HostNetworkManager keeps codes distinct between channels.
 */
#include "classroom/admission/ConnectionChannel.h"

#include "classroom/admission/TextIds.h"
#include "core/texts/TextFieldData.h"

#include <QRandomGenerator>

namespace movra::classroom {

QString TEACHER_ROLE()
{
    return core::TextFieldData::FindText(TextId::TeacherRole).value_or("Teacher");
}

QString STUDENT_ROLE()
{
    return core::TextFieldData::FindText(TextId::StudentRole).value_or("Student");
}

ConnectionChannel::ConnectionChannel(QString role, bool isAdmin) : Role(std::move(role)), IsAdmin(isAdmin)
{
    RegenrateCode();
}

void ConnectionChannel::RegenrateCode()
{
    // The upper bound is exclusive: 100 to 999, so the code has NUM_OF_DIGITS digits and no
    // leading zero.
    ConnectionCode = QString::number(QRandomGenerator::system()->bounded(100, 1000));
}

} // namespace movra::classroom
