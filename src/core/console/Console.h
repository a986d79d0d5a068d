#pragma once

#include "core/console/Config.h"

#include <QObject>

#include <deque>
#include <vector>

namespace movra::core {

/// What the on-screen console holds: the messages since the last clear, and those of them that pass the filters.
class Console : public QObject
{
    Q_OBJECT

public:
    Console();

    Config& Options() { return _options; }

    bool IsOpened() const { return _isOpened; }
    void Open(bool value);
    void OpenToggle() { Open(!_isOpened); }

    void Print(const Message& message);
    void Clear();
    void ChangeSearch(const QString& text);
    void ClearSearch() { ChangeSearch({}); }

    const std::deque<Message>& AllMessages() const { return _allMessages; }

    /// The messages that pass the filters, oldest first. The count only grows until OnReprinted.
    int DisplayedCount() const { return int(_displayed.size()); }
    const Message& Displayed(int row) const { return *_displayed.at(row); }

signals:
    void OnOpen();
    void OnClose();
    void OnReprinted();
    /// For every message, whatever the filters.
    void OnMessage(const QString& text);

private:
    bool PassesFilter(const Message& message) const;
    void Reprint();

    Config _options;
    bool _isOpened = false;
    QString _search;
    std::deque<Message> _allMessages;
    std::vector<const Message*> _displayed;
};

} // namespace movra::core
