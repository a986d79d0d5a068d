#pragma once

#include "platform/json/Json.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace movra::content {

/// One step of an interactive-animation course.
struct AnimationFrameData
{
    /// The step's position in its course, set by InitDictionaries. Steps are addressed by it.
    int frameId = 0;
    /// The step's own id as authored; not the id of a course.
    int courseId = 0;
    QString title;
    QString description;
    float animationStart = 0;
    float animationTime = 0;
    QStringList filter;
    QStringList tools;
    /// The model node beside which the action button is shown.
    QString mesh;
    /// The label of the action button.
    std::optional<QString> action;
    QStringList specs;

    bool HasAction() const { return (action && !action->isEmpty()) || !mesh.isEmpty(); }
    QString GetActionText() const { return action.value_or(title); }
};

/// One question of an interactive-animation course.
struct QuestionData
{
    /// The position of the question's step, in decimal digits.
    QString frameId;
    /// The question's own id as authored; not the id of a course.
    int courseId = 0;
    /// "question" (choose an option), "bool" (true or false) or "answer" (a short free answer).
    QString type;
    QString question;
    QString answer;
    QStringList options;

    /// The position of the right option, or -1.
    int AnswerId() const { return static_cast<int>(options.indexOf(answer)); }
};

/// The interactive-animation document of a course.
struct InteractiveAnimationsData
{
    std::vector<AnimationFrameData> interactiveAnimations;
    std::vector<QuestionData> questions;
    std::map<int, AnimationFrameData> AnimationsById;

    /// Numbers the steps and fills `AnimationsById`.
    void InitDictionaries();
    bool HasAnyQuestions() const { return !questions.empty(); }
    bool HasAnyActions() const;
};

void from_json(const Json& json, AnimationFrameData& frame);
void from_json(const Json& json, QuestionData& question);
void from_json(const Json& json, InteractiveAnimationsData& animations);

} // namespace movra::content
