#pragma once

#include "ui/controls/InputField.h"
#include "ui/controls/Popup.h"
#include "ui/util/ComponentOn.h"
#include "ui/windows/WindowFactory.h"

#include <functional>

namespace movra::ui {

/// Offers earlier entries under its input field: filtered while typing, walked with the arrow keys, deleted after a
/// question. It stores nothing: its owner supplies the options and listens to the events.
class InputFieldHistory : public ComponentOn<InputField>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Component)
    Q_PROPERTY(movra::ui::Popup* popup MEMBER _popup)
    /// The button that opens the whole list.
    Q_PROPERTY(movra::ui::Button* showHistory MEMBER _showHistory)
    Q_PROPERTY(QColor highlightColor MEMBER _highlightColor)
    /// For each row of the open list its `option` and its `markup`.
    Q_PROPERTY(QVariantList rows MEMBER _rows NOTIFY RowsChanged)
    Q_PROPERTY(bool hasOptions READ HasOptions NOTIFY Changed)

public:
    /// Decides which texts `SaveInput` accepts.
    std::function<bool(const QString&)> InputValidation;

    void Inject(WindowFactory& windowFactory) { _windowFactory = &windowFactory; }
    void Init(const QStringList& options);
    const QStringList& Options() const { return _options; }
    bool HasOptions() const { return !_options.isEmpty(); }

    /// Adds the field's text, trimmed and in lower case, when it is valid and new.
    void SaveInput();
    /// Puts a text into the field and closes the list.
    void SetValue(const QString& text);
    void ShowHistory(const QString& match);
    void ClearHistory();
    bool IsHistoryShowed() const { return !_rows.isEmpty(); }
    void AskToDelete(QString option);
    void DeleteOption(const QString& option);

signals:
    void OnOptionAdd(const QString& option);
    void OnOptionDelete(const QString& option);
    /// An option was chosen or added; empty when the one in the field was deleted.
    void OnOptionSelect(const QString& option);
    void RowsChanged();

protected:
    void Awake() override;
    void Tick() override;
    void OnDisable() override { ClearHistory(); }

private:
    void SetRows(const QVariantList& rows);
    void HandlePress();
    void StepSelection(int step);

    WindowFactory* _windowFactory = nullptr;
    QPointer<Popup> _popup;
    QPointer<Button> _showHistory;
    QColor _highlightColor = Qt::blue;
    QStringList _options;
    QVariantList _rows;
    bool _wasSelected = false;
};

/// A row of the history list.
class InputFieldHistoryItem : public Button
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputFieldHistory* history MEMBER _history)
    Q_PROPERTY(QString label MEMBER _label)
    Q_PROPERTY(movra::ui::Button* deleteButton MEMBER _delete)

public:
    /// Markup that shows `option` literally, with the first occurrence of `match`, in any case, coloured.
    static QString Highlighted(const QString& option, const QString& match, const QColor& color);

protected:
    void Awake() override;

private:
    QPointer<InputFieldHistory> _history;
    QString _label;
    QPointer<Button> _delete;
};

} // namespace movra::ui
