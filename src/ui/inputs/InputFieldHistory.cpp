/*
 * Keeps the list of options and the rows now on offer, where having rows is what it means for the
 * list to be open. Typing, the list button and presses in the field lead to ShowHistory, which
 * filters the options; SetRows then publishes the rows and sets the popup to match. Clicking a row
 * ends in SetValue, and its delete button asks before DeleteOption runs. Tick handles the mouse
 * and keys by polling.
 */
#include "ui/inputs/InputFieldHistory.h"

#include "core/texts/TextFieldData.h"
#include "platform/input/Input.h"
#include "ui/controls/TextIds.h"
#include "ui/inputs/TextIds.h"
#include "ui/message/CustomWindow.h"
#include "ui/text/Markup.h"
#include "ui/util/Extensions.h"
#include "ui/util/UIRaycast.h"

namespace movra::ui {

void InputFieldHistory::Awake()
{
    connect(&Own(), &InputField::ValueChanged, this, [this](const QString& text) {
        // Text set while the field is not selected must not open the list.
        if (text.isEmpty() || !Own().IsSelected())
            ClearHistory();
        else
            ShowHistory(text);
    });
    connect(_popup, &Popup::Dismissed, this, &InputFieldHistory::ClearHistory);
    if (_showHistory) {
        connect(_showHistory, &Button::Clicked, this, [this] {
            Own().Select();
            ShowHistory({});
        });
    }
}

void InputFieldHistory::Init(const QStringList& options)
{
    _options = options;
    emit Changed();
}

void InputFieldHistory::SaveInput()
{
    // Normalising comes before the tests, so " Foo " counts as a duplicate of "foo" and the
    // validator sees the final form.
    const QString text = Own().Text().toLower().trimmed();
    if (text.isEmpty() || _options.contains(text) || (InputValidation && !InputValidation(text)))
        return;
    _options.append(text);
    emit Changed();
    emit OnOptionAdd(text);
    emit OnOptionSelect(text);
}

void InputFieldHistory::SetValue(const QString& text)
{
    Own().SetText(text);
    // Comes after SetText, so a list opened by the ValueChanged handler for the new text is closed
    // again.
    ClearHistory();
    if (_options.contains(text))
        emit OnOptionSelect(text);
}

void InputFieldHistory::ShowHistory(const QString& match)
{
    QVariantList rows;
    // An empty match keeps every option. If nothing matches, the rows are empty and SetRows closes
    // the popup.
    for (const auto& option : _options.filter(match, Qt::CaseInsensitive))
        rows.append(QVariantMap{{"option", option},
                                {"markup", InputFieldHistoryItem::Highlighted(option, match, _highlightColor)}});
    SetRows(rows);
}

void InputFieldHistory::ClearHistory()
{
    if (IsHistoryShowed())
        SetRows({});
}

void InputFieldHistory::SetRows(const QVariantList& rows)
{
    _rows = rows;
    emit RowsChanged();
    _popup->SetOpen(IsHistoryShowed());
}

void InputFieldHistory::AskToDelete(QString option)
{
    using core::TextFieldData;
    ClearHistory();
    // The question can outlive this component, so the callback checks before it deletes.
    const auto remove = [self = QPointer(this), option] {
        if (self)
            self->DeleteOption(option);
    };
    CreateCustomWindow(
        *_windowFactory,
        {.Title = TextFieldData::GetText(TextId::DeleteOptionTitle) + " '" + option + "'?",
         .Text = TextFieldData::GetText(TextId::DeleteOptionText),
         .Buttons = {{.Label = TextFieldData::GetText(TextId::Delete), .DestructiveButton = true, .OnClick = remove},
                     {.Label = TextFieldData::GetText(TextId::Keep)}},
         .CloseOnOutsideClick = true});
}

void InputFieldHistory::DeleteOption(const QString& option)
{
    _options.removeOne(option);
    emit Changed();
    if (IsHistoryShowed())
        ShowHistory({});
    if (Own().Text() == option) {
        Own().SetText({});
        emit OnOptionSelect({});
    }
    emit OnOptionDelete(option);
}

void InputFieldHistory::Tick()
{
    if (Input::GetMouseButtonDown(Qt::LeftButton))
        HandlePress();
    if (Input::GetKeyDown(Qt::Key_Up))
        StepSelection(-1);
    if (Input::GetKeyDown(Qt::Key_Down))
        StepSelection(1);
    if (Input::GetKeyDown(Qt::Key_Escape))
        ClearHistory();
    // Stored last, so HandlePress sees the selection of the previous tick: a press that first
    // selects the field does not open the list.
    _wasSelected = Own().IsSelected();
}

void InputFieldHistory::HandlePress()
{
    // The button that opens the list may have done so before this frame sees a quick tap's press.
    if (UIRaycast::IsObjectOrParentUnderMouse(_popup->Panel())
        || (_showHistory && UIRaycast::IsObjectOrParentUnderMouse(_showHistory)))
        return;
    if (_wasSelected && Own().Text().isEmpty() && UIRaycast::IsObjectUnderMouse(Item()))
        ShowHistory({});
    else
        ClearHistory();
}

void InputFieldHistory::StepSelection(int step)
{
    const auto rows = Extensions::GetAllChildren<InputFieldHistoryItem>(*_popup);
    const auto selected = std::ranges::find_if(rows, &Selectable::IsSelected);
    if (rows.isEmpty() || (selected == rows.end() && !Own().IsSelected()))
        return;
    // The field counts as position -1. With three rows, Down from the field gives 0, Up from row 0
    // returns to the field, and Down from row 2 gives 3, which is cut back to 2.
    const qsizetype next = (selected == rows.end() ? -1 : selected - rows.begin()) + step;
    if (next < 0)
        Own().Select();
    else
        rows[std::min(next, rows.size() - 1)]->Select(Qt::TabFocusReason);
}

QString InputFieldHistoryItem::Highlighted(const QString& option, const QString& match, const QColor& color)
{
    // For "foo bar" and "BAR" the start is 4, so "bar" is coloured in the option's own case. The
    // pieces are escaped one by one to keep the colour tags working.
    const qsizetype start = std::max<qsizetype>(0, option.indexOf(match, 0, Qt::CaseInsensitive));
    return Markup::Escape(option.left(start)) + "<color=" + color.name().toUpper() + ">"
           + Markup::Escape(option.mid(start, match.size())) + "</color>"
           + Markup::Escape(option.mid(start + match.size()));
}

void InputFieldHistoryItem::Awake()
{
    connect(this, &Button::Clicked, this, [this] {
        ItemAs<InputField>(*_history).Select();
        // SetValue clears the rows while it still needs the text, and this row may go with them,
        // so it gets a copy of the label.
        _history->SetValue(QString(_label));
    });
    connect(_delete, &Button::Clicked, this, [this] { _history->AskToDelete(_label); });
}

} // namespace movra::ui
