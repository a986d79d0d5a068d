#pragma once

#include "ui/text/Markup.h"
#include "ui/util/ComponentOn.h"

namespace movra::guidance {

/// Reports the clicks on the links of the `RichLabel` that it is declared in, by their ids.
class LinkInTextHandler : public Component
{
    Q_OBJECT
    QML_ELEMENT

signals:
    void LinkClicked(const QString& linkId);

protected:
    // The label's class is private to Qt, so its signal is only known by name.
    void Awake() override { connect(Item(), SIGNAL(linkActivated(QString)), this, SLOT(Activate(QString))); }

private slots:
    void Activate(const QString& number)
    {
        emit LinkClicked(ui::Markup::LinkIds(Item()->property("markup").toString()).value(number.toInt()));
    }
};

} // namespace movra::guidance
