#pragma once

#include "platform/stage/Widget.h"
#include "ui/controls/ScrollRect.h"

namespace movra::scene {

class ModeStarter;

/// Shows the description that the mode announced last.
class DescriptionView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::ScrollRect* scrollView MEMBER _scrollView)
    Q_PROPERTY(QString title MEMBER _title NOTIFY Changed)
    Q_PROPERTY(QString markup MEMBER _markup NOTIFY Changed)

public:
    void Inject(ModeStarter& modeStarter);
    /// A null text changes nothing; an empty one empties the panel.
    void UpdateTextDescription(const QString& newText, const QString& newTitle);

private:
    ui::ScrollRect* _scrollView = nullptr;
    QString _title;
    QString _markup;
};

} // namespace movra::scene
