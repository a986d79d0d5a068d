#pragma once

#include "platform/stage/Component.h"

// Components that lay labels and rows out for right-to-left text. None of them changes a text: Qt shapes the letters,
// reorders them and mirrors brackets as it draws.

namespace movra::core {

/// Whether a text holds a Hebrew or Arabic letter.
bool HasRightToLeftLetters(const QString& text);

/// Aligns a label or an editor to the right edge, also inside a mirrored layout.
void AlignToRightEdge(QQuickItem& label);

/// Base of the components that adapt the label they are declared in to the script of its text.
class RtlLabel : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Awake() override;
    QString Text() const;
    /// The right edge, or the alignment that the template gave the label.
    void Align(bool toRightEdge);
    /// True once for each new text that is not empty.
    bool TakeNewText();

private:
    QVariant _defaultAlignment;
    QString _previousText;
};

/// Moves a label to the right edge while it shows right-to-left text, whatever the interface language.
class RtlCustom : public RtlLabel
{
    Q_OBJECT
    QML_ELEMENT
    /// The template aligns the label as right-to-left text needs it.
    Q_PROPERTY(bool isRightAlignment MEMBER _isRightAlignment)

protected:
    void Tick() override;

private:
    bool _isRightAlignment = false;
};

/// For a label of the interface: right-to-left text that is aligned to the start of its line starts on the right.
/// A centred label stays centred.
class RtlCustomInterface : public RtlLabel
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
    void Tick() override;

private:
    bool _isCentred = false;
};

/// For a label whose filler calls UpdateText: right-to-left text may overflow, and a description is aligned right.
class RTLMultiLanguage : public RtlLabel
{
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateText(bool isDescription);
};

/// Mirrors a row in Arabic, also where the layout around it has opted out of mirroring.
class LayoutRTL : public Component
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

/// Aligns a label to the right edge in Arabic.
class TextAlignmentRTL : public Component
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
};

} // namespace movra::core
