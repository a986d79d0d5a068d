#pragma once

#include "guidance/news/News.h"

/// Replaces the text ids of a news item by their texts, once. Throws for an id that is no number.
namespace movra::guidance::news::Translation {

void CoreTranslation(INews& news);
void Do(RateAppData& rating);
void Do(SurveyData& survey);
/// Also turns a written-out "\n" of the window's content into a line break; throws when there is no content.
void Do(AnnouncementData& announcement);

} // namespace movra::guidance::news::Translation
