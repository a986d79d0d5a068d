#pragma once

#include "platform/json/Json.h"

#include <QStringList>

#include <memory>

namespace movra::core {

/// One course of the catalogue. The getters adapt its texts to the interface language.
struct CourseData
{
    QString id;
    QString name;
    QString description;
    /// Category names.
    QStringList filter;
    QStringList library;
    /// The bundle key of the location scene.
    QString location;
    /// "1" is the study of the object's structure, "2" interactive animations.
    QStringList modes;
    int studyFrameId = 0;
    int cameraLimit = 0;
    QString backgroundLocation;
    /// 1 is published.
    int status = 0;

    bool DoesContainStructure() const { return modes.contains(u"1"); }
    bool DoesContainAnimation() const { return modes.contains(u"2"); }

    QString GetName() const;
    QString GetDescription() const;
    QStringList GetCategories() const;
};

using CoursePtr = std::shared_ptr<const CourseData>;

void from_json(const Json& json, CourseData& course);

/// The id padded with "0" to twelve characters, as bundle keys and some folders spell it.
QString UnitCode(const QString& courseId);

/// A text of the content as the interface language shows it: Ukrainian texts arrive with "&#39;" for the apostrophe.
QString AdaptToLanguage(QString text);

} // namespace movra::core
