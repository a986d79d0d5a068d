/*
 * Gathers the details that go with feedback. What is known locally is filled in first; the country
 * and city then take two web requests, one for the network address and one that looks up its
 * place. An Error during the lookup is logged and does not stop the feedback.
 */
#include "guidance/feedback/DataCollector.h"

#include "core/brand/AppConfig.h"
#include "core/log/Log.h"
#include "core/scenes/SceneLoader.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/SceneManager.h"
#include "platform/system/IDevice.h"
#include "platform/system/Installation.h"
#include "scene/modes/GetActiveModeStarter.h"
#include "ui/profiles/Personalization.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace movra::guidance {

namespace {

QString PlatformName(PlatformKind kind)
{
    static const QMap<PlatformKind, QString> names{{PlatformKind::Linux, "Linux"},
                                                   {PlatformKind::Windows, "Windows"},
                                                   {PlatformKind::MacOS, "macOS"},
                                                   {PlatformKind::Android, "Android"},
                                                   {PlatformKind::IOS, "iOS"}};
    // A kind that is not in the map gives an empty name.
    return names.value(kind);
}

QString AddressOf(const Sender& sender)
{
    // Checked first, so that the active user's address is not filled in for an anonymous sender.
    if (sender.Anon)
        return {};
    const ui::UserPtr user = ui::Personalization::ActiveUser();
    // An address given by the sender wins over the active user's; with neither, the result is
    // empty.
    return sender.Address.isEmpty() && user ? user->Email : sender.Address;
}

QString RequireNetworkAddress(const QByteArray& answer)
{
    const QString text = QString::fromLatin1(answer).trimmed();
    const QHostAddress address(text);
    // Qt also reads a bare number such as "404" as an IPv4 address, and any text as an IPv6 scope.
    const bool isPlain =
        address.protocol() == QHostAddress::IPv6Protocol ? !text.contains('%') : address.toString() == text;
    // The text becomes part of the next request's path, so an error page or other stray answer has
    // to stop here.
    if (address.isNull() || !isPlain)
        throw Error("The address service's answer is no network address");
    return text;
}

/// Without the two services in the installation nobody is asked.
Task<Json> LookUpPlace()
{
    const QString addressUrl = Installation::Current().Text("location.addressUrl");
    QString geolocationUrl = Installation::Current().Text("location.geolocationUrl");
    if (addressUrl.isEmpty() || geolocationUrl.isEmpty())
        co_return Json::object();
    // The setting may come with or without its final slash.
    if (!geolocationUrl.endsWith('/'))
        geolocationUrl += '/';
    const QString address = RequireNetworkAddress(co_await HttpClient::Get(addressUrl));
    co_return ParseJson(co_await HttpClient::Get(QUrl(geolocationUrl + address + "/json/")), "The geolocation");
}

} // namespace

Task<feedback::Data> DataCollector::GetData(Sender sender)
{
    feedback::Data data;
    data.Anon = sender.Anon;
    data.Email = AddressOf(sender);
    data.Brand = core::AppConfig::GetInstance().BrandName;
    data.Platform = PlatformName(_device.Kind());
    data.Version = QCoreApplication::applicationVersion();
    // Done before the wait, so the course is the one open when collecting starts, not the one open
    // when the lookup ends.
    FillCourse(data);
    try {
        const std::chrono::seconds limit(Installation::Current().Int("location.timeLimitSeconds"));
        // One limit covers both requests together.
        const Json place = co_await WithTimeout(LookUpPlace(), limit);
        ReadField(place, "country_name", data.Country);
        ReadField(place, "city", data.City);
    } catch (const Error& error) {
        core::Log::PrintWarning("The location lookup failed: " + error.Message()
                                + "; the feedback goes without a country and a city");
    }
    co_return data;
}

void DataCollector::FillCourse(feedback::Data& data) const
{
    // Without an active mode both course fields stay empty, and Data then leaves them out.
    const scene::ModeStarter* starter = scene::GetActiveModeStarter::Find(_scenes);
    if (!starter)
        return;
    // A mode can be active with no course loaded yet.
    if (const auto& state = starter->GetCurrentLoadedCourseState())
        data.CourseId = state->CourseData->id;
    // If both scenes are found, "animation" wins because it is asked for first.
    if (_scenes.Find(core::SceneLoader::ANIMATIONS_SCENE_NAME))
        data.CourseMode = "animation";
    else if (_scenes.Find(core::SceneLoader::OBJECTS_SCENE_NAME))
        data.CourseMode = "structure";
}

} // namespace movra::guidance
