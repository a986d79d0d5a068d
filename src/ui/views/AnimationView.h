#pragma once

#include "platform/stage/Component.h"
#include "ui/controls/Toggle.h"
#include "ui/windows/View.h"

#include <QPointer>
#include <QQmlComponent>

namespace movra::ui {

struct AnimationData
{
    QString Name{};
    QString Description{};
};

struct PracticeData
{
};

struct TestData
{
    QString Question{};
    QStringList AnswerOptions{};
    int RightAnswerIndex = 0;
};

/// An item that shows the name of an animation; its template holds a `toggle`.
class AnimationView : public View<AnimationData>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ Label NOTIFY Changed)
    Q_PROPERTY(movra::ui::Toggle* toggle MEMBER _toggle)

public:
    QString Label() const { return Data() ? Data()->Name : QString(); }
    Toggle* GetToggle() const { return _toggle; }

protected:
    void Init() override;

private:
    QPointer<Toggle> _toggle;
};

/// Makes `AnimationView`s under `content`, from its small or its big template.
class AnotherQuizController : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    Q_PROPERTY(AnimationType type MEMBER _type)
    Q_PROPERTY(QQmlComponent* smallTemplate MEMBER _smallTemplate)
    Q_PROPERTY(QQmlComponent* bigTemplate MEMBER _bigTemplate)

public:
    enum AnimationType { Small, Big };
    Q_ENUM(AnimationType)

    AnimationView* CreateItem(const AnimationData& data, ToggleGroup* group);
    bool IsDoomed() const { return false; }

signals:
    /// Raised at the start, before there are any.
    void OnItemsInitialized(const QList<QQuickItem*>& items);

protected:
    void Start() override { emit OnItemsInitialized({}); }

private:
    QPointer<QQuickItem> _content;
    AnimationType _type = Small;
    QPointer<QQmlComponent> _smallTemplate;
    QPointer<QQmlComponent> _bigTemplate;
};

/// Marks the item of a question about leaving; it has no behaviour.
class ExitWindow : public Component
{
    Q_OBJECT
    QML_ELEMENT
};

/// Marks an item that timeline events are addressed to; it has no behaviour.
class TimeEventHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT
};

/// Marks a setting that authoring tools show but do not edit; it has no effect at run time.
struct ReadOnlyAttribute
{
};

} // namespace movra::ui
