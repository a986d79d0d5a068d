/*
 * Hides its item in Awake if the interface texts run right to left.
 */
#include "scene/widgets/DisableIfArabic.h"

#include "core/texts/TextFieldData.h"

#include <QQuickItem>

namespace movra::scene {

void DisableIfArabic::Awake()
{
    // The test is the writing direction, so another right-to-left language hides the item too.
    if (core::TextFieldData::IsRightToLeft())
        Item()->setVisible(false);
}

} // namespace movra::scene
