/*
 * Describes a toolbar with toggle pairs, which are looked up by enumeration value, and single
 * controls, which are shown and hidden directly. The two differ when the scene leaves something
 * out: a missing pair throws on lookup, while a missing control is skipped. A set of disabled
 * types narrows what ShowAll brings back, but not what ShowToggle or HideToggle do when called for
 * one type.
 */
#pragma once

#include "scene/toolbars/Regimes.h"

namespace movra::scene {

// The values index the list in Features: Objects is 2 and picks _objects, and Slides is 6 and
// picks the last entry.
enum class PresentationToggleType { Draw, Question, Objects, Assembly, Interaction, Test, Slides };

/// The toolbars and controls of the slides mode.
class RegimesPresentation : public RegimesOf<PresentationToggleType>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::scene::DoubleToggle* draw MEMBER _draw)
    Q_PROPERTY(movra::scene::DoubleToggle* question MEMBER _question)
    Q_PROPERTY(movra::scene::DoubleToggle* objects MEMBER _objects)
    Q_PROPERTY(movra::scene::DoubleToggle* assembly MEMBER _assembly)
    Q_PROPERTY(movra::scene::DoubleToggle* interaction MEMBER _interaction)
    Q_PROPERTY(movra::scene::DoubleToggle* test MEMBER _test)
    Q_PROPERTY(movra::scene::DoubleToggle* slides MEMBER _slides)
    Q_PROPERTY(QQuickItem* questionAnswerOptions MEMBER _questionAnswerOptions)
    Q_PROPERTY(QQuickItem* questionHeader MEMBER _questionHeader)
    Q_PROPERTY(QQuickItem* savePresentation MEMBER _savePresentation)
    Q_PROPERTY(QQuickItem* addSlide MEMBER _addSlide)
    Q_PROPERTY(QQuickItem* textView MEMBER _textView)
    Q_PROPERTY(QQuickItem* courseControlsBlocker MEMBER _courseControlsBlocker)

public:
    /// Everything but the player and the disabled toggles.
    void ShowAll();
    // Takes effect at the next ShowAll; it neither shows nor hides the toggle.
    void EnableToggle(ToggleType type, bool value);
    void EnableCourseControls(bool value);

    // These wrappers accept an unset control, because Show and Hide skip null, and they fade an
    // item that has a SmoothShow.
    void ShowQuestionAnswerOptions() { Show(_questionAnswerOptions); }
    void HideQuestionAnswerOptions() { Hide(_questionAnswerOptions); }
    void ShowQuestionHeader() { Show(_questionHeader); }
    void HideQuestionHeader() { Hide(_questionHeader); }
    void ShowSavePresentation() { Show(_savePresentation); }
    void HideSavePresentation() { Hide(_savePresentation); }
    void ShowAddSlide() { Show(_addSlide); }
    void HideAddSlide() { Hide(_addSlide); }
    void ShowTextView() { Show(_textView); }
    void HideTextView() { Hide(_textView); }

private:
    // A new feature needs its entry here at the same position as in the enumeration, otherwise the
    // types after it pick the wrong pair.
    std::vector<DoubleToggle*> Features() const override
    {
        return {_draw, _question, _objects, _assembly, _interaction, _test, _slides};
    }

    DoubleToggle* _draw = nullptr;
    DoubleToggle* _question = nullptr;
    DoubleToggle* _objects = nullptr;
    DoubleToggle* _assembly = nullptr;
    DoubleToggle* _interaction = nullptr;
    DoubleToggle* _test = nullptr;
    DoubleToggle* _slides = nullptr;
    QQuickItem* _questionAnswerOptions = nullptr;
    QQuickItem* _questionHeader = nullptr;
    QQuickItem* _savePresentation = nullptr;
    QQuickItem* _addSlide = nullptr;
    QQuickItem* _textView = nullptr;
    // Visible while the course controls are disabled.
    QQuickItem* _courseControlsBlocker = nullptr;
    // Types that ShowAll passes over. They are not looked up there, so a disabled type may lack
    // its pair without making ShowAll throw.
    std::set<ToggleType> _disabledToggles;
};

} // namespace movra::scene
