#pragma once

#include "classroom/model/ParticipatedStudent.h"

#include <QDateTime>

#include <optional>

namespace movra::classroom {

/// The results of one test, as they are mailed.
struct EmailReport
{
    QString Title;
    QDateTime FinishTime;
    std::optional<QString> Category{};
    std::optional<QString> Model{};
    QString ReceiverEmail{};
    /// Best first.
    std::vector<ParticipantPtr> Participants{};
};

/// Fills the cells of an HTML template and repeats its data row for each participant. Every value goes in as text,
/// never as markup. Throws when the template lacks a cell or the row; docs/classroom.md lists them.
QString FillReportTemplate(const QByteArray& htmlTemplate, const EmailReport& report);

} // namespace movra::classroom
