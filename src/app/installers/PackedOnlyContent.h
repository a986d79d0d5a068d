/*
 * Stands in for the content store and the remote configuration with what is on disk alone: texts
 * come from one JSON file per language code, and every remote request gets a fixed answer or an
 * exception.
 */
#pragma once

#include "core/files/FileHandler.h"
#include "core/files/IDirectoryPath.h"
#include "core/localization/ILocalizationDataProvider.h"
#include "core/remote/IRemoteConfigProvider.h"

namespace movra::app {

/// The interface texts that are on the device, and no remote configuration.
class PackedOnlyContent : public core::ILocalizationDataProvider, public core::IRemoteConfigProvider
{
public:
    explicit PackedOnlyContent(core::IDirectoryPath& paths) : _paths(paths) {}

    Task<std::shared_ptr<const core::LocalizationBook>> GetLocalizedStrings(QString code) override
    {
        const Json table = ParseJson(ReadFile(_paths.Interface() + code + ".json"));
        co_return std::make_shared<core::LocalizationBook>(FromJson<core::LocalizationBook>(table));
    }
    // With no co_return in it this is a plain function, so the error leaves the call itself and
    // not the awaiting of a Task. GetTitleData behaves the same way.
    Task<> ReloadBooks(QString) override { throw Error("There is no content store"); }
    bool IsLocalDataExist(const QString& code) override
    {
        return QFileInfo::exists(_paths.Interface() + code + ".json");
    }

    Task<QString> GetTitleData(QString key, bool) override
    {
        throw core::KeyNotFoundError("Title data doesn't have " + key);
    }
    Task<QString> GetCountryCode() override { co_return "DEFAULT"; }
    Task<bool> CheckConnection() override { co_return false; }

private:
    core::IDirectoryPath& _paths;
};

} // namespace movra::app
