/*
 * Builds the program on the stack of main and runs it until the event loop ends. The order of the
 * locals matters, because they are destroyed in reverse: the sound device goes before the
 * application whose mixer it plays, and the application goes before the platform services and the
 * stage that it only borrows.
 */
#include "app/start/Application.h"
#include "platform/audio/SoundDevice.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/GuardedApplication.h"
#include "platform/stage/Stage.h"
#include "platform/system/Device.h"
#include "platform/system/Display.h"
#include "platform/system/ILocalNetwork.h"
#include "platform/system/IReachability.h"
#include "platform/system/IUrlOpener.h"
#include "platform/system/KeyStore.h"
#include "platform/system/Machine.h"
#include "platform/system/Preferences.h"

#include <QQuickWindow>

using namespace movra;

int main(int argc, char** argv)
{
    // Comes first, since Qt needs its application object before any window is made.
    const GuardedApplication process(argc, argv);
    Stage stage;

    Device device;
    movra::Display display(stage.Window());
    Preferences preferences;
    KeyStore keyStore;
    Reachability reachability;
    UrlOpener urlOpener;
    LocalNetwork localNetwork;

    app::Application application(stage,
                                 {device, display, preferences, keyStore, reachability, urlOpener, localNetwork});
    const SoundDevice soundDevice(application.Services().Get<AudioMixer>());

    stage.Window().show();
    FrameLoop::Instance().Start();
    return GuardedApplication::exec();
}
