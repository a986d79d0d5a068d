/*
 * Merges frames and questions into one sequence by sorting both on the frame id.
 */
#include "study/frames/FrameSequence.h"

#include "core/log/Log.h"

namespace movra::study {

std::vector<FrameOrQuestion> UniteForListView(const content::InteractiveAnimationsData& course)
{
    constexpr qint64 LAST = std::numeric_limits<qint64>::max();

    // Entries with the same key keep the order in which they were added.
    std::multimap<qint64, FrameOrQuestion> byFrame;
    // Frames must be added before questions: with equal keys, that puts frame 2 ahead of the
    // questions that name 2.
    for (const content::AnimationFrameData& frame : course.interactiveAnimations)
        byFrame.emplace(frame.frameId, frame);
    for (const content::QuestionData& question : course.questions) {
        bool isNumber = false;
        const int frameId = question.frameId.toInt(&isNumber);
        if (!isNumber)
            core::Log::PrintError(QString("Course '%1', question '%2' have null frame id!")
                                      .arg(QString::number(question.courseId), question.question));
        // A negative number such as -1 also sorts to the end, but without a log entry.
        byFrame.emplace(isNumber && frameId >= 0 ? frameId : LAST, question);
    }

    std::vector<FrameOrQuestion> sequence;
    for (auto& [frameId, entry] : byFrame)
        sequence.push_back(std::move(entry));
    return sequence;
}

} // namespace movra::study
