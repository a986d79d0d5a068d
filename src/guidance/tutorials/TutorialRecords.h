#pragma once

#include "platform/json/Json.h"

#include <map>

namespace movra::guidance {

enum class TutorialStates { NotPlayed = 0, Skipped = 1, Completed = 2 };

/// One tutorial of the catalogue. Its name is the key of its progress and of its starters.
struct TutorialData
{
    QString Name;
    int TitleLocalizedCode = 0;
};

/// How far the user has come with one tutorial.
struct TutorialProgressState
{
    TutorialData Data;
    TutorialStates State = TutorialStates::NotPlayed;
};

/// The content of the progress file.
struct TutorialsProgress
{
    std::map<QString, TutorialProgressState> Tutorials;
};

/// The catalogue of tutorials, in the order in which they are offered.
struct TutorialsConfig
{
    /// The packed one; a missing or damaged file is logged and gives an empty catalogue.
    static TutorialsConfig Load();

    std::vector<TutorialData> Tutorials;
};

void from_json(const Json& json, TutorialData& data);
void from_json(const Json& json, TutorialsProgress& progress);
void to_json(Json& json, const TutorialsProgress& progress);

} // namespace movra::guidance
