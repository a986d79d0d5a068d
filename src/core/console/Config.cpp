/*
 * Holds which message parts, types and tags the console displays, and tells the views through one
 * signal for each of the three groups. The signals come after the new state is stored, and also
 * when a call changed nothing.
 */
#include "core/console/Config.h"

namespace movra::core {

Config::Config()
{
    // Everything with a tag is displayed at first; the signal reaches nobody, as nothing can be
    // connected yet.
    AddAllTagsToDisplay();
}

void Config::SetParts(const MessageParts& parts)
{
    _parts = parts;
    emit OnVisualChanged();
}

void Config::ShowAllVisual(bool show)
{
    SetParts({show, show, show, show, show, show});
}

QList<MessageType> Config::DisplayedTypes() const
{
    QList<MessageType> types;
    for (int type = 0; type < MESSAGE_TYPE_COUNT; ++type) {
        // The index is the enumeration's value, so the types must be numbered from 0 without gaps.
        if (_types[type])
            types.append(MessageType(type));
    }
    return types;
}

void Config::ShowType(MessageType type, bool show)
{
    _types[size_t(type)] = show;
    emit OnDisplayedTypesChanged();
}

void Config::ShowAllTypes(bool show)
{
    _types.fill(show);
    emit OnDisplayedTypesChanged();
}

void Config::AddTagToDisplay(MessageTag tag)
{
    AddTagToDisplay(QList{tag});
}

void Config::AddTagToDisplay(const QList<MessageTag>& tags)
{
    for (const MessageTag tag : tags) {
        // Keeps each tag in the list once, while the signal below is sent once for the whole
        // batch.
        if (!IsDisplayed(tag))
            _displayedTags.append(tag);
    }
    emit OnDisplayedTagsChanged();
}

void Config::RemoveTagFromDisplay(MessageTag tag)
{
    _displayedTags.removeAll(tag);
    emit OnDisplayedTagsChanged();
}

void Config::AddAllTagsToDisplay()
{
    _displayedTags.clear();
    for (int tag = 0; tag < MESSAGE_TAG_COUNT; ++tag)
        _displayedTags.append(MessageTag(tag));
    emit OnDisplayedTagsChanged();
}

void Config::RemoveAllTagsFromDisplay()
{
    _displayedTags.clear();
    emit OnDisplayedTagsChanged();
}

} // namespace movra::core
