#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace movra::scene {

/// A flat background of the application's own: a pool of light behind the model.
struct Background
{
    /// As a course names it, in parentheses.
    QString name;
    QColor centre;
    QColor edge;

    QImage Paint() const;
};

inline const QString DEFAULT_BACKGROUND = "Orvel_blue";

const std::vector<Background>& Backgrounds();

} // namespace movra::scene
