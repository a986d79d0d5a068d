#pragma once

#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace movra::guidance::news {

/// What every item of the news feed has.
struct INews
{
    int Id = 0;
    /// An item without one is faulty.
    std::optional<QString> MinAppVersion;
    bool ShowOnlyOnStartup = false;
    bool AdminsOnly = false;
    QString NotificationHeader;
    QString NotificationContent;
    /// The header and the content are ids of interface texts.
    bool TranslatedText = false;
};

struct RateAppData : INews
{
};

/// Without possible answers it asks for a text.
struct SurveyQuestion
{
    QString Question;
    QStringList PossibleAnswers;
    int MinAnswersCheck = 0;
    int MaxAnswersCheck = 0;
    int MinAnswerLength = 0;
    int MaxAnswerLength = 0;
};

struct SurveyData : INews
{
    /// Questions and answers are ids of interface texts.
    bool TranslatedQuestions = false;
    std::vector<SurveyQuestion> Questions;
};

struct AnnouncementData : INews
{
    QString WindowHeader;
    /// An announcement without one is faulty.
    std::optional<QString> WindowContent;
    QString ButtonLabel;
    /// The three above are ids of interface texts.
    bool TranslatedWindow = false;
    /// Otherwise the window opens at once.
    bool ShowInNotificationsPanel = false;
};

using Item = std::variant<RateAppData, SurveyData, AnnouncementData>;

/// The items of the known types, in order. Throws for a malformed feed and for an item without "Type".
std::vector<Item> ParseFeed(const QString& text);

/// Compares the groups of digits from the left, as numbers; missing groups are 0.
bool IsVersionAtLeast(const QString& version, const QString& minimum);

} // namespace movra::guidance::news
