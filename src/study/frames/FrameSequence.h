#pragma once

#include "content/records/InteractiveAnimationsData.h"

#include <variant>

namespace movra::study {

using FrameOrQuestion = std::variant<content::AnimationFrameData, content::QuestionData>;

/// The frames in order, each followed by its questions. Questions that name no frame are logged and go last.
std::vector<FrameOrQuestion> UniteForListView(const content::InteractiveAnimationsData& course);

} // namespace movra::study
