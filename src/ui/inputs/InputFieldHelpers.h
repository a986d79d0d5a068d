#pragma once

#include "platform/runtime/Task.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Scrollbar.h"
#include "ui/util/ComponentOn.h"

namespace movra::ui {

/// Gives a field the brand's colour for its selected state.
class InputFieldColor : public ComponentOn<InputField>
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

/// Counts the characters of a field, for labels to show.
class InputFieldCharCounter : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* inputField MEMBER _inputField)
    Q_PROPERTY(QString charsCurrent READ CharsCurrent NOTIFY Changed)
    Q_PROPERTY(QString charsMax READ CharsMax NOTIFY Changed)

public:
    QString CharsCurrent() const { return QString::number(_inputField ? _inputField->Text().size() : 0); }
    QString CharsMax() const { return QString::number(_inputField ? _inputField->CharacterLimit() : 0); }

protected:
    void Start() override;

private:
    QPointer<InputField> _inputField;
};

/// Lays `layoutGroup` out anew after every edit of the field.
class InputFieldLayout : public ComponentOn<InputField>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* layoutGroup MEMBER _layoutGroup)

protected:
    void Start() override;

private:
    QPointer<QQuickItem> _layoutGroup;
};

/// Makes a multi-line field start at the top of its text, however long that is.
class InputFieldScrollBugFix : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Scrollbar* scrollbar MEMBER _scrollbar)

protected:
    void Start() override;

private:
    Task<> ScrollToTop();

    QPointer<Scrollbar> _scrollbar;
};

} // namespace movra::ui
