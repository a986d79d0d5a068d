/*
 * Edits an ordered list of slides and keeps the current index in step while slides are added,
 * moved, replaced and deleted. An edit checks its indices first, so one out of range changes
 * nothing; one that goes through marks the presentation unsaved and emits its own signal. A mere
 * switch of slides leaves the saved mark alone.
 */
#include "slides/model/PresentationData.h"

#include "core/log/Log.h"

namespace movra::slides {

using core::Log;

PresentationData::PresentationData(int course, std::vector<SlidePtr> slides)
    : courseId(course), _slides(std::move(slides))
{}

void PresentationData::AddSlide()
{
    const SlidePtr slide = _slides.emplace_back(std::make_shared<Slide>());
    const int index = GetSlideCount() - 1;
    _areChangesSaved = false;
    emit SlideAdded(index, slide);
    SwitchToSlide(index);
}

void PresentationData::InsertSlide(int from, int to)
{
    if (!IsValidSlideIndex(from) || !IsValidSlideIndex(to))
        return;
    const SlidePtr slide = _slides[from];
    _slides.erase(_slides.begin() + from);
    // `to` is the place in the finished list: moving A from 0 to 2 in A, B, C first leaves B, C,
    // and inserting at 2 gives B, C, A.
    _slides.insert(_slides.begin() + to, slide);
    _currentIndex = to;
    _areChangesSaved = false;
    emit SlideInserted(to, slide);
}

bool PresentationData::TryMoveSlide(bool isLeftMove, const SlidePtr& slide)
{
    const int from = IndexOf(slide);
    const int to = isLeftMove ? from - 1 : from + 1;
    if (!IsValidSlideIndex(from) || !IsValidSlideIndex(to))
        return false;
    InsertSlide(from, to);
    return true;
}

bool PresentationData::UpdateSlide(int index, SlidePtr slide)
{
    if (!IsValidSlideIndex(index)) {
        Log::Print("Cannot update slide - index out of bounds!");
        return false;
    }
    _slides[index] = slide;
    _areChangesSaved = false;
    emit SlideEdited(index, slide);
    return true;
}

bool PresentationData::TryDeleteSlide(int index)
{
    if (!IsValidSlideIndex(index)) {
        Log::Print("Cannot delete slide - index out of bounds!");
        return false;
    }
    // The current slide has to change before the erase, and the list must not run empty. With
    // three slides and 1 current, deleting 1 switches to 2, and the decrement below brings that
    // slide's index back to 1.
    if (GetSlideCount() < 2)
        AddSlide();
    else if (index == _currentIndex)
        SwitchToSlide(isLastSlide() ? index - 1 : index + 1);

    _slides.erase(_slides.begin() + index);
    if (index < _currentIndex)
        --_currentIndex;
    emit SlideDeleted(index);
    _areChangesSaved = false;
    return true;
}

bool PresentationData::SwitchToSlide(int index)
{
    // With no slides the wrapped index is still invalid, 0 or -1, and the check refuses it.
    LoopSlideIndex(index);
    if (!IsValidSlideIndex(index)) {
        Log::Print("SwitchToSlide: slide index out of range");
        return false;
    }
    _currentIndex = index;
    emit SlideSwitched(index, ReadSlide(index));
    return true;
}

bool PresentationData::SwitchToSlide(const SlidePtr& slide)
{
    const int index = IndexOf(slide);
    // A slide that is not in the list has index -1, which the other overload would wrap round to
    // the last slide.
    return IsValidSlideIndex(index) && SwitchToSlide(index);
}

void PresentationData::LoopSlideIndex(int& index) const
{
    // This is no remainder: with 3 slides, 5 gives 0 and -4 gives 2.
    if (index >= GetSlideCount())
        index = 0;
    if (index < 0)
        index = GetSlideCount() - 1;
}

void PresentationData::Dispose()
{
    _areChangesSaved = true;
    disconnect();
    _slides.clear();
}

int PresentationData::IndexOf(const SlidePtr& slide) const
{
    const auto found = std::ranges::find(_slides, slide);
    return found == _slides.end() ? -1 : static_cast<int>(found - _slides.begin());
}

} // namespace movra::slides
