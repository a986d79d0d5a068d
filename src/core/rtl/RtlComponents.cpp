/*
 * Adapts the alignment, eliding and mirroring of QML items to right-to-left text. The label
 * components judge the text itself, either in Tick or when UpdateText is called, and go back to
 * the alignment stored in Awake. LayoutRTL and TextAlignmentRTL ask TextFieldData about the
 * language instead.
 */
#include "core/rtl/RtlComponents.h"

#include "core/texts/TextFieldData.h"

#include <QQmlProperty>

namespace movra::core {

namespace {

constexpr auto ALIGNMENT = "horizontalAlignment";

} // namespace

bool HasRightToLeftLetters(const QString& text)
{
    // The range runs from the Hebrew alef to the end of the Arabic block. One such character is
    // enough, so mixed text counts too.
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x05D0 && c.unicode() <= 0x06FF; });
}

void AlignToRightEdge(QQuickItem& label)
{
    label.setProperty(ALIGNMENT, int(Qt::AlignRight));
    // In a mirrored layout Qt swaps left and right, so the effective alignment is read back after
    // the write, and AlignLeft then gives the right edge.
    if (label.property("effectiveHorizontalAlignment").toInt() != Qt::AlignRight)
        label.setProperty(ALIGNMENT, int(Qt::AlignLeft));
}

void RtlLabel::Awake()
{
    // Must be read before the first Align, which overwrites it.
    _defaultAlignment = Item()->property(ALIGNMENT);
}

QString RtlLabel::Text() const
{
    return Item()->property("text").toString();
}

void RtlLabel::Align(bool toRightEdge)
{
    if (toRightEdge)
        AlignToRightEdge(*Item());
    else
        Item()->setProperty(ALIGNMENT, _defaultAlignment);
}

bool RtlLabel::TakeNewText()
{
    const QString text = Text();
    // The text is stored even when empty, so "a", then "", then "a" again counts as new twice.
    return std::exchange(_previousText, text) != text && !text.isEmpty();
}

void RtlCustom::Tick()
{
    if (TakeNewText())
        Align(HasRightToLeftLetters(Text()) && !_isRightAlignment);
}

void RtlCustomInterface::Start()
{
    // Read once before the ticks, because Align changes the property.
    _isCentred = Item()->property(ALIGNMENT).toInt() == Qt::AlignHCenter;
}

void RtlCustomInterface::Tick()
{
    if (TakeNewText())
        Align(HasRightToLeftLetters(Text()) && !_isCentred);
}

void RTLMultiLanguage::UpdateText(bool isDescription)
{
    const bool isRightToLeft = HasRightToLeftLetters(Text());
    if (isRightToLeft)
        Item()->setProperty("elide", int(Qt::ElideNone));
    Align(isRightToLeft && isDescription);
}

void LayoutRTL::Start()
{
    // LayoutMirroring is an attached property, so it is written through QQmlProperty with a QML
    // context to resolve its name.
    if (TextFieldData::IsRightToLeft())
        QQmlProperty::write(Item(), "LayoutMirroring.enabled", true, qmlContext(this));
}

void TextAlignmentRTL::OnEnable()
{
    if (TextFieldData::IsRightToLeft())
        AlignToRightEdge(*Item());
}

} // namespace movra::core
