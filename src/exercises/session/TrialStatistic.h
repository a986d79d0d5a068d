#pragma once

#include "exercises/trials/Trial.h"

namespace movra::exercises {

/// How far the running exercise has come.
struct TrialStatisticInfo
{
    /// On the real clock.
    double StartTime = 0;
    QString CurrentMeshName;
    /// One more than the questions moved past.
    int CurrentMeshCount = 1;
    int AllMeshesCount = 0;
    /// First answers; a skip counts as wrong.
    int CorrectMeshesCount = 0;
    int WrongMeshesCount = 0;
};

/// The name, tip, timer and counter of the running exercise. Its look is `TrialStatisticPanel`.
class TrialStatistic : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER _content)
    Q_PROPERTY(QQuickItem* skipButton MEMBER _skipButton)
    Q_PROPERTY(int trialNameId MEMBER _trialNameId NOTIFY Changed)
    Q_PROPERTY(int trialTipId MEMBER _trialTipId NOTIFY Changed)
    Q_PROPERTY(QString timer MEMBER _timer NOTIFY Changed)
    Q_PROPERTY(QString currentMeshName READ CurrentMeshName NOTIFY Changed)
    Q_PROPERTY(QString currentAndAllMeshes READ CurrentAndAllMeshes NOTIFY Changed)

public:
    const TrialStatisticInfo& Info() const { return _info; }
    QString CurrentMeshName() const { return _info.CurrentMeshName; }
    QString CurrentAndAllMeshes() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

private:
    void OpenNew(Trial* trial);
    void InitVisual(const Trial* trial);
    void NewMeshQuestion(Trial* trial, const scene::CourseMesh* part);
    void NextQuestion();
    void FirstUserAnser(const TrialInfo& info, const TrialAnswer& answer);
    void Close() { _content->setVisible(false); }
    QString GetTimeFromStart() const;

    QQuickItem* _content = nullptr;
    QQuickItem* _skipButton = nullptr;
    int _trialNameId = -1;
    int _trialTipId = -1;
    QString _timer;
    TrialStatisticInfo _info;
};

} // namespace movra::exercises
