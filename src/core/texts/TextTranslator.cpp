/*
 * Waits until the texts are loaded, then writes the text of each entry's id into its label, with
 * wrapping set for right-to-left languages.
 */
#include "core/texts/TextTranslator.h"

#include "core/texts/TextFieldData.h"
#include "platform/runtime/Async.h"

namespace movra::core {

Task<> TextTranslator::UpdateText()
{
    // An earlier lookup would put the "#text" placeholder into the labels.
    co_await WaitUntil(TextFieldData::IsDataLoaded);
    for (const TranslatedTMP* entry : std::as_const(_textAndId)) {
        if (!entry->text)
            continue;
        QString text = TextFieldData::GetText(entry->id);
        if (TextFieldData::IsRightToLeft())
            text = TextFieldData::FixMultilineTextInArabic(text, entry->text);
        entry->text->setProperty("text", text);
    }
}

} // namespace movra::core
