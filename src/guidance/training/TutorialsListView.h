#pragma once

#include "guidance/tutorials/TutorialRecords.h"
#include "platform/runtime/Task.h"
#include "ui/controls/Button.h"

namespace movra {
class SceneManager;
}
namespace movra::core {
class PreSceneClose;
class SceneLoader;
} // namespace movra::core

namespace movra::guidance {

class TutorialsService;

/// One tutorial of the list: its title, whether it is completed, and a button that starts it.
class TutorialsListViewItem : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Button* startButton MEMBER _startButton)
    Q_PROPERTY(QString tutorialName MEMBER _tutorialName NOTIFY Changed)
    Q_PROPERTY(bool completed MEMBER _isCompleted NOTIFY Changed)

public:
    void UpdateData(const TutorialData& tutorialData, TutorialStates progress);
    void OnStart() { emit TutorialStartClicked(_data); }

signals:
    void TutorialStartClicked(const movra::guidance::TutorialData& data);

private:
    void Start() override { connect(_startButton, &ui::Button::Clicked, this, &TutorialsListViewItem::OnStart); }

    ui::Button* _startButton = nullptr;
    TutorialData _data;
    QString _tutorialName;
    bool _isCompleted = false;
};

/// Lists tutorials, and starts any of them in the main menu, whatever its progress.
class TutorialsListView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(QQuickItem* contentRoot MEMBER _contentRoot)

public:
    void Inject(TutorialsService& tutorialsService, core::SceneLoader& sceneLoader, core::PreSceneClose& preSceneClose,
                SceneManager& scenes);

    /// Fills the list once the progress is loaded.
    Task<> Init(std::vector<TutorialData> tutorials);

signals:
    /// Also when the tutorial has no starter.
    void TutorialSelected();

private:
    void TutorialStateChanged(const TutorialProgressState& state);
    void OnTutorialStartClicked(const TutorialData& data);
    Task<> ReturnToMenuAndStart(QString tutorialName);
    void StartInMenu(const QString& tutorialName);

    TutorialsService* _tutorialsService = nullptr;
    core::SceneLoader* _sceneLoader = nullptr;
    core::PreSceneClose* _preSceneClose = nullptr;
    SceneManager* _scenes = nullptr;
    QQuickItem* _contentRoot = nullptr;
    QHash<QString, TutorialsListViewItem*> _tutorialItems;
};

} // namespace movra::guidance
