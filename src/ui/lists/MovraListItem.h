#pragma once

#include "ui/controls/Button.h"
#include "ui/lists/IListViewItem.h"

namespace movra::ui {

/// A numbered row of a keyed list. It is never toggled.
class MovraListItem : public Widget, public IListViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name NOTIFY Changed)
    Q_PROPERTY(int number MEMBER _number WRITE Init NOTIFY Changed)

public:
    void Init(int number);

    QString Name() const override { return _name; }
    void SubscribeOnToggle(QObject*, std::function<void(bool)>) override {}
    void Toggle() override {}

private:
    QString _name;
    int _number = 0;
};

} // namespace movra::ui
