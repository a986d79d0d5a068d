/*
 * Parses the news feed into typed items and compares app versions. ParseFeed goes through a JSON
 * array and picks a reader by the type of each item; ReadShared fills the fields common to all
 * kinds, and the readers of surveys and announcements add their own.
 */
#include "guidance/news/News.h"

#include "platform/json/Json.h"

#include <QRegularExpression>

namespace movra::guidance::news {

namespace {

template <class News> News ReadShared(const Json& json)
{
    News news;
    ReadField(json, "Id", news.Id);
    ReadField(json, "MinAppVersion", news.MinAppVersion);
    ReadField(json, "ShowOnlyOnStartup", news.ShowOnlyOnStartup);
    ReadField(json, "AdminsOnly", news.AdminsOnly);
    ReadField(json, "NotificationHeader", news.NotificationHeader);
    ReadField(json, "NotificationContent", news.NotificationContent);
    ReadField(json, "TranslatedText", news.TranslatedText);
    return news;
}

SurveyData ReadSurvey(const Json& json)
{
    auto survey = ReadShared<SurveyData>(json);
    ReadField(json, "TranslatedQuestions", survey.TranslatedQuestions);
    for (const Json& question : Field<std::vector<Json>>(json, "Questions")) {
        // The values are matched by position, so their order has to be that of the members they
        // fill.
        survey.Questions.push_back({Field<QString>(question, "Question"),
                                    Field<QStringList>(question, "PossibleAnswers"),
                                    Field<int>(question, "MinAnswersCheck"), Field<int>(question, "MaxAnswersCheck"),
                                    Field<int>(question, "MinAnswerLength"), Field<int>(question, "MaxAnswerLength")});
    }
    return survey;
}

AnnouncementData ReadAnnouncement(const Json& json)
{
    auto announcement = ReadShared<AnnouncementData>(json);
    ReadField(json, "WindowHeader", announcement.WindowHeader);
    ReadField(json, "WindowContent", announcement.WindowContent);
    ReadField(json, "ButtonLabel", announcement.ButtonLabel);
    ReadField(json, "TranslatedWindow", announcement.TranslatedWindow);
    ReadField(json, "ShowInNotificationsPanel", announcement.ShowInNotificationsPanel);
    return announcement;
}

// Everything but digits only separates groups: "v2.10-beta3" gives 2, 10, 3. A double also takes a
// group too long for an int.
std::vector<double> DigitGroups(const QString& version)
{
    static const QRegularExpression digits("[0-9]+");
    std::vector<double> groups;
    for (const auto& match : digits.globalMatch(version))
        groups.push_back(match.captured().toDouble());
    return groups;
}

} // namespace

std::vector<Item> ParseFeed(const QString& text)
{
    std::vector<Item> items;
    for (const Json& json : FromJson<std::vector<Json>>(ParseJson(text.toUtf8(), "The news feed"))) {
        // The one key whose case matters.
        if (!json.contains("Type"))
            throw JsonError("A news item has no \"Type\"");
        // In lower case, so "Survey" and "survey" are the same kind. An item of an unknown type is
        // left out, whereas one without a type fails the whole feed.
        const QString type = Field<QString>(json, "Type").toLower();
        if (type == "rate_app")
            items.emplace_back(ReadShared<RateAppData>(json));
        else if (type == "survey")
            items.emplace_back(ReadSurvey(json));
        else if (type == "announcement")
            items.emplace_back(ReadAnnouncement(json));
    }
    return items;
}

bool IsVersionAtLeast(const QString& version, const QString& minimum)
{
    std::vector<double> own = DigitGroups(version);
    const std::vector<double> required = DigitGroups(minimum);
    // Cuts or fills with zeros to the length of the minimum. Against "2.1.0", "2.1" becomes 2, 1,
    // 0 and passes; against "2.1", "2.1.5" becomes 2, 1 and passes too.
    own.resize(required.size());
    // Compares group by group as numbers, so 2.10 is above 2.9. A minimum without digits is met by
    // every version, as both lists are empty then.
    return own >= required;
}

} // namespace movra::guidance::news
