#pragma once

#include "classroom/model/ExerciseData.h"

namespace movra::content {
struct QuestionData;
}

namespace movra::classroom {

/// A course's questions as the class is asked them: the last one first, each with its options shuffled.
/// A question of an unknown type, and a short answer without options, is left out.
std::vector<ExercisePtr> GetQuestions(const std::vector<content::QuestionData>& questions);

} // namespace movra::classroom
