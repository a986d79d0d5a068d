#pragma once

#include "study/frames/AnimationListInfo.h"

namespace movra::study {

/// Moves along the merged list of frames and questions, and hides kinds of items from its strip.
class AnimationListController : public AnimationListInfo
{
    Q_OBJECT
    QML_ELEMENT
    /// The opacity of the layer that flashes over the lists.
    Q_PROPERTY(double flash MEMBER _flash NOTIFY FlashChanged)

public:
    using AnimationListInfo::AnimationListInfo;

    void ShowAnimation(bool value);
    void ShowQuestions(bool value);
    void ActivateNextElement();

    /// Returns to the first item with a flash, playing nothing.
    void FadeToFirstElement();

signals:
    void FlashChanged();

private:
    double _flash = 0;
};

} // namespace movra::study
