#pragma once

namespace movra::scene {

enum class ExerciseType { None, LabelMatch, Assembly, PickObject, TrueFalse, ShortAnswerQuestion, Test };

/// How one kind of exercise is presented.
struct ExerciseViewData
{
    ExerciseType type = ExerciseType::None;
    /// Text ids.
    int descriptionID = 0;
    int nameID = 0;
    int numberOfOptions = 0;
    bool withCheckbox = false;
    bool optionsReadOnly = false;
};

} // namespace movra::scene
