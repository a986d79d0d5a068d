/*
 * Keeps the messages since the last clear, and a filtered list of pointers into that store. Print
 * adds at most one entry to the list, while a changed type, tag or search text rebuilds it through
 * Reprint.
 */
#include "core/console/Console.h"

#include "core/console/ConfigSerializer.h"

namespace movra::core {

Console::Console()
{
    ConfigSerializer::Attach(_options);
    connect(&_options, &Config::OnDisplayedTypesChanged, this, &Console::Reprint);
    connect(&_options, &Config::OnDisplayedTagsChanged, this, &Console::Reprint);
}

void Console::Open(bool value)
{
    _isOpened = value;
    if (value)
        emit OnOpen();
    else
        emit OnClose();
}

void Console::Print(const Message& message)
{
    _allMessages.push_back(message);
    // A deque doesn't move its elements when it grows at the end, so pointers taken earlier stay
    // valid.
    if (PassesFilter(message))
        _displayed.push_back(&_allMessages.back());
    emit OnMessage(message.SMessage);
}

void Console::Clear()
{
    // From here until Reprint empties it, _displayed points to destroyed messages.
    _allMessages.clear();
    Reprint();
}

void Console::ChangeSearch(const QString& text)
{
    _search = text;
    Reprint();
}

bool Console::PassesFilter(const Message& message) const
{
    return _options.IsDisplayed(message.Tag) && _options.IsDisplayed(message.Type)
           && (_search.isEmpty() || message.SMessage.contains(_search, Qt::CaseInsensitive));
}

void Console::Reprint()
{
    _displayed.clear();
    for (const Message& message : _allMessages) {
        if (PassesFilter(message))
            _displayed.push_back(&message);
    }
    emit OnReprinted();
}

} // namespace movra::core
