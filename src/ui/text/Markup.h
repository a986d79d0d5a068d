#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movra::ui {

/// Translates the markup of course and interface texts into Qt's rich text.
///
/// Allowed are b, i, u, sub, sup, br, size, line-indent, link and color (#RRGGBB or #RRGGBBAA); everything else is
/// shown literally. Tags need not nest or be closed. Links are numbered from 0 in order of appearance.
class Markup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Relative sizes refer to `fontSize`, indents in percent to `width`.
    Q_INVOKABLE static QString ToHtml(const QString& markup, double fontSize = 24, double width = 0);

    /// The markup of each line, with the tags that are open at its start, for a text too long to lay out at once.
    Q_INVOKABLE static QStringList SplitLines(const QString& markup);
    /// The ids of the links (<link="id">), by their numbers.
    static QStringList LinkIds(const QString& markup);
    /// The characters that `markup` shows.
    Q_INVOKABLE static QString ToPlainText(const QString& markup);

    /// Markup that shows `text` literally, whatever it holds.
    Q_INVOKABLE static QString Escape(const QString& text);
};

} // namespace movra::ui
