/*
 * Replaces text ids by texts inside the item itself. Each Do handles the shared notification
 * fields through CoreTranslation and then the fields of its own type. The flags are cleared as
 * they are read, so a second call does not take a finished text for an id.
 */
#include "guidance/news/Translation.h"

#include "core/texts/TextFieldData.h"
#include "platform/runtime/Error.h"

namespace movra::guidance::news::Translation {

namespace {

void Translate(QString& text)
{
    bool isNumber = false;
    const int id = text.toInt(&isNumber);
    // "12" is looked up, while "12a" or an empty text throws and stays unchanged.
    if (!isNumber)
        throw Error('"' + text + "\" is no text id");
    text = core::TextFieldData::GetText(id);
}

} // namespace

void CoreTranslation(INews& news)
{
    if (!std::exchange(news.TranslatedText, false))
        return;
    Translate(news.NotificationHeader);
    if (!news.NotificationContent.isEmpty())
        Translate(news.NotificationContent);
}

void Do(RateAppData& rating)
{
    CoreTranslation(rating);
}

void Do(SurveyData& survey)
{
    CoreTranslation(survey);
    if (!std::exchange(survey.TranslatedQuestions, false))
        return;
    for (SurveyQuestion& question : survey.Questions) {
        Translate(question.Question);
        std::ranges::for_each(question.PossibleAnswers, Translate);
    }
}

void Do(AnnouncementData& announcement)
{
    CoreTranslation(announcement);
    // Needed for untranslated windows too, since the last line dereferences the content in both
    // cases.
    if (!announcement.WindowContent)
        throw Error("It has no \"WindowContent\"");
    if (std::exchange(announcement.TranslatedWindow, false)) {
        Translate(announcement.WindowHeader);
        Translate(*announcement.WindowContent);
        Translate(announcement.ButtonLabel);
    }
    // Runs after the lookup, so that line breaks written out in a looked-up text are converted as
    // well.
    announcement.WindowContent->replace("\\n", "\n");
}

} // namespace movra::guidance::news::Translation
