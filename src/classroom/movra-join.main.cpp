/*
 * Starts the joining app: it creates the platform services, binds them into one context, builds
 * the screens from it and runs the event loop until exit.
 */
#include "classroom/join/JoinApp.h"
#include "core/localization/PackedTexts.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/GuardedApplication.h"
#include "platform/runtime/Ownership.h"
#include "platform/stage/Stage.h"
#include "platform/system/Device.h"
#include "platform/system/ILocalNetwork.h"
#include "platform/system/Preferences.h"
#include "ui/InterfaceServices.h"

#include <QQuickWindow>

using namespace movra;

int main(int argc, char** argv)
{
    const GuardedApplication process(argc, argv);
    GuardedApplication::setApplicationDisplayName("Movra Join");

    Device device;
    Preferences preferences;
    LocalNetwork network;
    // Comes before the screens are created, so that the texts are there when they load.
    core::InstallPackedTexts(device.LanguageCode());

    Stage stage;
    Context services;
    // The context is given objects that live on this stack; they are declared before it and so
    // outlive it.
    services.BindInstance<IDevice>(device);
    services.BindInstance<IPreferences>(preferences);
    services.BindInstance<ILocalNetwork>(network);
    services.BindInstance<Stage>(stage);
    ui::BindControlServices(services);
    classroom::JoinApp::BindServices(services);
    services.Build();

    QQuickItem* const screens = stage.Instantiate("classroom/join/JoinApp.qml", stage.SceneLayer(), services);
    stage.Window().show();
    FrameLoop::Instance().Start();
    const int status = GuardedApplication::exec();
    // Destroys the screens while the context and the stage still exist; both go only when main
    // returns.
    DestroyNow(screens);
    return status;
}
