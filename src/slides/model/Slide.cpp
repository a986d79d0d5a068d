/*
 * Records where scene objects stand, by a hash of their path, and looks these placements up again.
 * TransformMap pairs a list, which keeps the order, with an index from key to place in that list.
 */
#include "slides/model/Slide.h"

#include "core/util/StableHash.h"
#include "platform/world/Node.h"

namespace movra::slides {

TransformData TransformData::Of(const Node& object)
{
    return {glm::vec3(object.LocalPosition()), glm::quat(object.LocalRotation()), glm::vec3(object.LocalScale())};
}

qint32 TransformKey(const Node& object)
{
    return core::GetStableHashCode(object.Path());
}

void TransformMap::Set(qint32 key, const TransformData& transform)
{
    // Entries are never removed, so the stored places stay valid. Setting 7, 9 and 7 again leaves
    // the order 7, 9 and overwrites place 0.
    const auto [place, isNew] = _places.try_emplace(key, _entries.size());
    if (isNew)
        _entries.emplace_back(key, transform);
    else
        _entries[place->second].second = transform;
}

const TransformData* TransformMap::Find(qint32 key) const
{
    const auto place = _places.find(key);
    // The pointer lasts only until Set adds another key, which may move the entries.
    return place == _places.end() ? nullptr : &_entries[place->second].second;
}

bool Slide::HasQuestion() const
{
    return !QuestionData.Question.isEmpty() && !QuestionData.AnswerOptions.isEmpty()
           && !QuestionData.CorrectAnswer.isEmpty();
}

} // namespace movra::slides
