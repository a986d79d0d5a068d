#pragma once

#include "content/analytics/IAnalyticsProvider.h"

namespace movra::guidance::feedback {

/// The description of its sender that goes with a rating or a survey.
struct Data
{
    /// The footer of a mail, as HTML.
    QString AsEmailString() const;
    content::EventDetails AsDictionary() const;

    bool Anon = false;
    QString Email;
    QString Country;
    QString City;
    QString Brand;
    QString Platform;
    QString Version;
    QString CourseId;
    QString CourseMode;
};

} // namespace movra::guidance::feedback
