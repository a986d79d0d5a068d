#pragma once

#include "slides/model/Slide.h"

#include <QObject>

namespace movra::slides {

/// The slides of one course and the current one among them. Slides are shared, never copied, and found by identity.
class PresentationData : public QObject
{
    Q_OBJECT
public:
    explicit PresentationData(int course = 0, std::vector<SlidePtr> slides = {});

    QString version = "0.2";
    int courseId;

    int GetSlideCount() const { return static_cast<int>(_slides.size()); }
    int GetCurrentIndex() const { return _currentIndex; }
    bool IsValidSlideIndex(int index) const { return index >= 0 && index < GetSlideCount(); }
    bool isLastSlide() const { return _currentIndex + 1 == GetSlideCount(); }
    /// Null for an index out of range.
    SlidePtr ReadSlide(int index) const { return IsValidSlideIndex(index) ? _slides[index] : nullptr; }
    SlidePtr ReadCurrentSlide() const { return ReadSlide(_currentIndex); }
    std::vector<SlidePtr> ReadAllSlides() const { return _slides; }

    /// Appends an empty slide and switches to it.
    void AddSlide();
    /// Moves a slide, which becomes the current one without a switch.
    void InsertSlide(int from, int to);
    bool TryMoveSlide(bool isLeftMove, const SlidePtr& slide);
    bool UpdateSlide(int index, SlidePtr slide);
    bool UpdateCurrentSlide(SlidePtr slide) { return UpdateSlide(_currentIndex, std::move(slide)); }
    /// The only slide is replaced by an empty one.
    bool TryDeleteSlide(int index);
    bool TryDeleteSlide(const SlidePtr& slide) { return TryDeleteSlide(IndexOf(slide)); }
    void DeleteCurrentSlide() { TryDeleteSlide(_currentIndex); }

    /// An index past either end wraps round.
    bool SwitchToSlide(int index);
    bool SwitchToSlide(const SlidePtr& slide);
    bool SwitchToNextSlide() { return SwitchToSlide(_currentIndex + 1); }
    bool SwitchToPreviousSlide() { return SwitchToSlide(_currentIndex - 1); }
    void LoopSlideIndex(int& index) const;

    bool SetChangesSaved() { return _areChangesSaved = true; }
    bool AreChangesSaved() const { return _areChangesSaved; }

    /// Drops every slide and listener.
    void Dispose();

signals:
    /// Before the switch to the new slide.
    void SlideAdded(int index, const movra::slides::SlidePtr& slide);
    void SlideInserted(int index, const movra::slides::SlidePtr& slide);
    void SlideEdited(int index, const movra::slides::SlidePtr& slide);
    void SlideDeleted(int index);
    /// Also for the slide that was current already.
    void SlideSwitched(int index, const movra::slides::SlidePtr& slide);

private:
    int IndexOf(const SlidePtr& slide) const;

    std::vector<SlidePtr> _slides;
    int _currentIndex = 0;
    bool _areChangesSaved = true;
};

using PresentationPtr = std::shared_ptr<PresentationData>;

} // namespace movra::slides
