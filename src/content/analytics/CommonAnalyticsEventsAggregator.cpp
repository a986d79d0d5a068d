/*
 * Connects both scene load signals to the analytics provider, naming each event by a prefix and
 * the scene. The provider is captured by reference and must outlive this object, whose end also
 * ends the connections.
 */
#include "content/analytics/CommonAnalyticsEventsAggregator.h"

#include "content/analytics/IAnalyticsProvider.h"
#include "core/scenes/SceneLoader.h"

namespace movra::content {

CommonAnalyticsEventsAggregator::CommonAnalyticsEventsAggregator(IAnalyticsProvider& analyticsProvider,
                                                                 core::SceneLoader& sceneLoader)
{
    const auto reportAs = [&analyticsProvider](const QString& prefix) {
        return [&analyticsProvider, prefix](const QString& scene) {
            // "Main Menu" becomes "scene_load_main_menu". Trimming comes before the replacement,
            // or outer spaces would turn into underscores.
            analyticsProvider.TrackUserEvent(prefix + scene.toLower().trimmed().replace(u' ', u'_'));
        };
    };
    connect(&sceneLoader, &core::SceneLoader::OnSceneStartLoad, this, reportAs("scene_start_load_"));
    connect(&sceneLoader, &core::SceneLoader::OnSceneLoad, this, reportAs("scene_load_"));
}

} // namespace movra::content
