/*
 * Declares a list entry whose text and mark QML reads as properties, while C++ sets them through
 * Init and SetSelected; both properties share one change signal.
 */
#pragma once

#include "ui/controls/Button.h"

namespace movra::study {

/// A plain entry of a list, with a selection mark.
class AnimationListItem : public ui::Button
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AnimationListItemBase)
    Q_PROPERTY(QString text MEMBER _text NOTIFY Changed)
    Q_PROPERTY(bool marked MEMBER _isMarked NOTIFY Changed)

public:
    explicit AnimationListItem(QQuickItem* parent = nullptr);

    void Init(int id, QString description);
    void SetSelected(bool isEnabled);

signals:
    void ButtonClicked(int id, movra::study::AnimationListItem* item);

private:
    // Clears the mark, so SetSelected(true) is needed again afterwards.
    void OnDisable() override { SetSelected(false); }

    QString _text;
    int _id = 0;
    bool _isMarked = false;
};

} // namespace movra::study
