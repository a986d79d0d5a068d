#pragma once

#include "exercises/trials/TrialRecords.h"

#include <QColor>
#include <QDateTime>

#include <vector>

namespace movra {
class IDevice;
}

namespace movra::core {
class IDirectoryPath;
}

namespace movra::exercises {

/// Writes the report of a learner's answers into the results folder.
class PdfExporter
{
public:
    static constexpr QColor CORRECT_ANSWER_COLOR{135, 220, 150};
    static constexpr QColor INCORRECT_ANSWER_COLOR{220, 120, 120};

    PdfExporter(IDevice& device, core::IDirectoryPath& directoryPath) : _device(device), _directoryPath(directoryPath)
    {}

    /// Gives the path of a new file. When it throws, no file is left behind.
    QString Export(const TrialInfo& info, const std::vector<TrialAnswer>& answers, const QString& langCode) const;

    /// A path in the results folder that no file has yet; a number after the name keeps it apart.
    static QString FreePath(const QString& baseName, const QString& extension);
    /// The time as a report's file name gives it.
    static QString DateForFileName(const QDateTime& time);

    /// Halves go to the even neighbour.
    static int GetCorrectAnswersPercentage(const std::vector<TrialAnswer>& answers);

private:
    QString CreateFilePath(const TrialInfo& info) const;
    QString GetFileName(const TrialInfo& info) const;
    QString CleanNameElement(QString text) const;

    IDevice& _device;
    core::IDirectoryPath& _directoryPath;
};

} // namespace movra::exercises
