#pragma once

#include "platform/world/Math.h"

#include <QStringList>

#include <memory>
#include <unordered_map>
#include <vector>

namespace movra {
class Node;
}

namespace movra::slides {

enum class QuestionType { SelectOne = 0, TrueFalse = 1 };

/// The quiz question of a slide.
struct QuestionData
{
    QuestionType Type = QuestionType::SelectOne;
    QString Question{};
    QStringList AnswerOptions{};
    /// The text of the right option.
    QString CorrectAnswer{};

    bool operator==(const QuestionData&) const = default;
};

/// Where an object is, relative to its parent.
struct TransformData
{
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    static TransformData Of(const Node& object);
    bool operator==(const TransformData&) const = default;
};

/// The hash of an object's path, by which files know it. Siblings of one name share it.
qint32 TransformKey(const Node& object);

/// Placements by transform key, in the order in which the keys were first set.
class TransformMap
{
public:
    using Entry = std::pair<qint32, TransformData>;

    void Set(qint32 key, const TransformData& transform);
    /// Null for a key that is not recorded.
    const TransformData* Find(qint32 key) const;
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    std::unordered_map<qint32, std::size_t> _places;
};

/// A recorded scene that belongs to no slide.
struct SceneSnapshot
{
    TransformMap ObjectTransforms;
};

/// How the scene looked when the slide was made, with its text panel and its question.
struct Slide
{
    /// May hold formatting tags.
    QString text;
    /// The panel's top left corner from the canvas's centre, y up.
    glm::vec2 textPosition{-200, -84};
    glm::vec2 textPanelSize{400, 175};
    float textFontSize = 30;
    slides::QuestionData QuestionData;
    TransformMap ObjectTransforms;
    /// Only kept for the files that have some.
    std::vector<std::pair<QString, QString>> Annotations;

    void UpdateTransform(const Node& object) { ObjectTransforms.Set(TransformKey(object), TransformData::Of(object)); }
    /// The question is complete: it has a text, options and a right answer.
    bool HasQuestion() const;
};

using SlidePtr = std::shared_ptr<Slide>;

} // namespace movra::slides
