/*
 * Builds a row for each tutorial once the progress is known, and starts the one whose button is
 * clicked. In the main menu that happens at once; elsewhere the current scene is left and the menu
 * loaded first, because starters are looked up in the active scene. Rows, progress and starters
 * are all matched by the tutorial's name.
 */
#include "guidance/training/TutorialsListView.h"

#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "core/texts/TextFieldData.h"
#include "guidance/tutorials/TutorialStarter.h"
#include "guidance/tutorials/TutorialsService.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/SceneManager.h"

namespace movra::guidance {

using core::SceneLoader;

void TutorialsListViewItem::UpdateData(const TutorialData& tutorialData, TutorialStates progress)
{
    _data = tutorialData;
    _tutorialName = core::TextFieldData::GetText(tutorialData.TitleLocalizedCode);
    _isCompleted = progress == TutorialStates::Completed;
    emit Changed();
}

void TutorialsListView::Inject(TutorialsService& tutorialsService, SceneLoader& sceneLoader,
                               core::PreSceneClose& preSceneClose, SceneManager& scenes)
{
    _tutorialsService = &tutorialsService;
    _sceneLoader = &sceneLoader;
    _preSceneClose = &preSceneClose;
    _scenes = &scenes;
    connect(_tutorialsService, &TutorialsService::TutorialStateChanged, this, &TutorialsListView::TutorialStateChanged);
}

Task<> TutorialsListView::Init(std::vector<TutorialData> tutorials)
{
    // The list is taken by value because it has to survive this wait, after which a caller's
    // reference might be dead.
    co_await WaitUntil([this] { return _tutorialsService->IsTutorialProgressLoaded(); });
    for (const TutorialData& data : tutorials) {
        auto* item =
            static_cast<TutorialsListViewItem*>(Instantiate("guidance/training/TutorialRow.qml", _contentRoot));
        item->setObjectName("tutorial" + data.Name);
        item->UpdateData(data, _tutorialsService->GetTutorialsProgress(data.Name));
        connect(item, &TutorialsListViewItem::TutorialStartClicked, this, &TutorialsListView::OnTutorialStartClicked);
        _tutorialItems[data.Name] = item;
    }
}

void TutorialsListView::TutorialStateChanged(const TutorialProgressState& state)
{
    // The signal is connected before any row exists, so a name without a row gives null here. Init
    // reads the current progress when it creates the row.
    TutorialsListViewItem* const item = _tutorialItems.value(state.Data.Name);
    if (item && state.State == TutorialStates::Completed)
        item->UpdateData(state.Data, state.State);
}

void TutorialsListView::OnTutorialStartClicked(const TutorialData& data)
{
    // The name is copied into the callback, as the data belongs to a row that may be gone once the
    // scene is left.
    if (_sceneLoader->ActiveSceneName() == SceneLoader::MAIN_MENU)
        StartInMenu(data.Name);
    else
        _preSceneClose->Leave([this, name = data.Name] { Spawn(this, ReturnToMenuAndStart(name)); });
}

Task<> TutorialsListView::ReturnToMenuAndStart(QString tutorialName)
{
    co_await _sceneLoader->LoadMainMenu();
    // Loading may end in another scene, where the tutorial must not start.
    if (_sceneLoader->ActiveSceneName() == SceneLoader::MAIN_MENU)
        StartInMenu(tutorialName);
}

void TutorialsListView::StartInMenu(const QString& tutorialName)
{
    const QList<TutorialStarter*> starters = _scenes->Active()->findChildren<TutorialStarter*>();
    const auto starter = std::ranges::find(starters, tutorialName, &TutorialStarter::TutorialName);
    // Guarded keeps a throwing start, such as one with a child that is no step, from suppressing
    // the signal below.
    if (starter != starters.end())
        Guarded([&] { (*starter)->StartTutorial(); });
    emit TutorialSelected();
}

} // namespace movra::guidance
