/*
 * Presents the console's filter settings as lists of labelled switches, one list each for tags,
 * message types and the visible parts of a message. The lists hold no state: they read from and
 * write to the shared config, whose signals make them announce a change. An entry's number is its
 * enum value or, for the visible parts, its place in a table.
 */
#include "ui/console/FilterLists.h"

#include "core/console/Console.h"

namespace movra::ui {

using core::Config;
using core::MessageParts;
using core::MessageTag;
using core::MessageType;

namespace {

// The position is the entry number, so entry 2 switches showTag; reordering changes what each
// entry controls.
constexpr std::array VISUAL_PARTS{&MessageParts::showDate,        &MessageParts::showAppTime, &MessageParts::showTag,
                                  &MessageParts::showMessageType, &MessageParts::showSender,  &MessageParts::addColor};

// Relies on enum values that run from 0 without gaps: a count of 3 asks for the names of 0, 1 and
// 2.
template <class Enum> QStringList NamesOf(int count)
{
    QStringList names;
    for (int value = 0; value < count; ++value)
        names.append(core::NameOf(Enum(value)));
    return names;
}

} // namespace

void FilterList::Inject(core::Console& console)
{
    _config = &console.Options();
    for (const auto changed :
         {&Config::OnVisualChanged, &Config::OnDisplayedTypesChanged, &Config::OnDisplayedTagsChanged})
        connect(_config, changed, this, &FilterList::Changed);
}

QList<bool> FilterList::Switches() const
{
    QList<bool> switches(Labels().size());
    // Before Inject there is no config, and all switches read as off.
    for (int entry = 0; entry < switches.size(); ++entry)
        switches[entry] = _config && IsOn(entry);
    return switches;
}

QStringList TagList::Labels() const
{
    return NamesOf<MessageTag>(core::MESSAGE_TAG_COUNT);
}

bool TagList::IsOn(int entry) const
{
    // The cast to the enum also selects the overload, here for tags and in TypeList for types.
    return _config->IsDisplayed(MessageTag(entry));
}

void TagList::Set(int entry, bool isOn)
{
    if (isOn)
        _config->AddTagToDisplay(MessageTag(entry));
    else
        _config->RemoveTagFromDisplay(MessageTag(entry));
}

void TagList::SetAll(bool isOn)
{
    if (isOn)
        _config->AddAllTagsToDisplay();
    else
        _config->RemoveAllTagsFromDisplay();
}

QStringList TypeList::Labels() const
{
    return NamesOf<MessageType>(core::MESSAGE_TYPE_COUNT);
}

bool TypeList::IsOn(int entry) const
{
    return _config->IsDisplayed(MessageType(entry));
}

void TypeList::Set(int entry, bool isOn)
{
    _config->ShowType(MessageType(entry), isOn);
}

void TypeList::SetAll(bool isOn)
{
    _config->ShowAllTypes(isOn);
}

bool VisualList::IsOn(int entry) const
{
    // `at` throws for an entry outside the table.
    return _config->Parts().*VISUAL_PARTS.at(entry);
}

void VisualList::Set(int entry, bool isOn)
{
    // Changes one flag in a copy and hands the whole set back, so the other parts keep their
    // values.
    MessageParts parts = _config->Parts();
    parts.*VISUAL_PARTS.at(entry) = isOn;
    _config->SetParts(parts);
}

void VisualList::SetAll(bool isOn)
{
    _config->ShowAllVisual(isOn);
}

} // namespace movra::ui
