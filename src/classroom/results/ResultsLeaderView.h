#pragma once

#include "classroom/model/ParticipatedStudent.h"
#include "ui/controls/Button.h"

namespace movra::classroom {

/// A participant's "name", "score" and "time", as the results screens show them.
QVariantMap ParticipantRecord(const ParticipatedStudent& participant);

/// One step of the podium.
class ResultsLeaderView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ResultsLeaderViewBase)
    Q_PROPERTY(movra::ui::Button* infoClick MEMBER _infoClick)
    Q_PROPERTY(QVariantMap record MEMBER _record NOTIFY Changed)

public:
    void Init(const ParticipantPtr& participant);
    void Show(bool value) { setVisible(value); }

signals:
    void OnInfoClick(const movra::classroom::ParticipantPtr& participant);

protected:
    void Awake() override;

private:
    ui::Button* _infoClick = nullptr;
    QVariantMap _record;
    ParticipantPtr _participatedStudent;
};

} // namespace movra::classroom
