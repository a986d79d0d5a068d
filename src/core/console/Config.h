/*
 * Holds which parts of a console line are shown and which message types and tags pass the filter.
 * Each of the three groups has its own change signal, so a listener can redo just the work that
 * its group affects.
 */
#pragma once

#include "core/log/Message.h"

#include <QList>
#include <QObject>

#include <array>

namespace movra::core {

/// The console's display options: the parts of a line, and the types and tags that are shown.
class Config : public QObject
{
    Q_OBJECT

public:
    Config();

    const MessageParts& Parts() const { return _parts; }
    void SetParts(const MessageParts& parts);
    void ShowAllVisual(bool show);

    bool IsDisplayed(MessageType type) const { return _types[size_t(type)]; }
    QList<MessageType> DisplayedTypes() const;
    void ShowType(MessageType type, bool show);
    void ShowAllTypes(bool show);

    bool IsDisplayed(MessageTag tag) const { return _displayedTags.contains(tag); }
    const QList<MessageTag>& DisplayedTags() const { return _displayedTags; }
    void AddTagToDisplay(MessageTag tag);
    void AddTagToDisplay(const QList<MessageTag>& tags);
    void RemoveTagFromDisplay(MessageTag tag);
    void AddAllTagsToDisplay();
    void RemoveAllTagsFromDisplay();

signals:
    void OnVisualChanged();
    void OnDisplayedTypesChanged();
    void OnDisplayedTagsChanged();

private:
    MessageParts _parts;
    // Indexed by the MessageType value. A type added beyond these four initialisers would start as
    // false, that is, hidden.
    std::array<bool, MESSAGE_TYPE_COUNT> _types{true, true, true, true};
    QList<MessageTag> _displayedTags;
};

} // namespace movra::core
