#pragma once

#include <QPointer>
#include <QQmlListProperty>

namespace movra::ui {

/// The storage behind a list property that a template fills (`content: [a, b]`). Destroyed entries drop out.
template <class T> class ObjectList
{
public:
    void Add(T* object) { _objects.append(object); }

    QList<T*> Live() const
    {
        QList<T*> live;
        for (const auto& object : _objects) {
            if (object)
                live.append(object);
        }
        return live;
    }

    QQmlListProperty<T> Property(QObject* owner)
    {
        return {owner,
                this,
                [](QQmlListProperty<T>* list, T* object) { Of(list).append(object); },
                [](QQmlListProperty<T>* list) { return Of(list).size(); },
                [](QQmlListProperty<T>* list, qsizetype index) { return Of(list).at(index).data(); },
                [](QQmlListProperty<T>* list) { Of(list).clear(); }};
    }

    /// For lists of items: activates or deactivates them all.
    void SetVisible(bool visible) const
    {
        for (auto* item : Live())
            item->setVisible(visible);
    }

private:
    static QList<QPointer<T>>& Of(QQmlListProperty<T>* list) { return static_cast<ObjectList*>(list->data)->_objects; }

    QList<QPointer<T>> _objects;
};

} // namespace movra::ui
