#pragma once

#include <QString>

namespace movra::core {

/// Where every local file and folder lives. Asking for a path never touches the file system.
class IDirectoryPath
{
public:
    virtual ~IDirectoryPath() = default;

    virtual QString Root() const = 0;
    virtual QString SlidesFolder() const = 0;
    virtual QString Update() const = 0;

    QString Data() const { return Root() + "/Data"; }
    QString Units() const { return Root() + "/Models/Units/"; }
    QString UnitData() const { return Root() + "/Models/Data/"; }
    QString UnitDataLang() const { return Data() + "/UnitDataLang/"; }
    QString Previews() const { return Root() + "/Models/PreviewImages/"; }
    QString PopupPreviews() const { return Root() + "/Models/PopupPreviewImages/"; }
    QString VideoPreviews() const { return Root() + "/Models/VideoPreviews/"; }
    QString Tools() const { return Root() + "/Models/ToolsIcons/"; }
    QString PDFCreatorDependencies() const { return Root() + "/PDFCreator/"; }
    QString Books() const { return Data() + "/Books"; }
    QString LibrariesPath() const { return Data() + "/Libraries/"; }
    QString CachedCatalogs() const { return Data() + "/CachedCatalogs/"; }
    QString Interface() const { return Books() + "/Interface/"; }
    QString LegalDocs() const { return Books() + "/LegalDocs"; }
    QString PrivacyPolicy() const { return LegalDocs() + "/PrivacyPolicy/"; }
    QString TermsOfUse() const { return LegalDocs() + "/TermsOfUse/"; }
    QString Audio() const { return Root() + "/Audio/"; }
    QString AudioCommon() const { return Audio() + "/Common/"; }
    QString AudioAssistant() const { return AudioCommon() + "/Assistant/"; }
    QString SlidesMetadata() const { return Data() + "/LocalSlidesMetadata.json"; }
    QString BooksCacheStatus() const { return Books() + "/statuses.json"; }
    QString LanguagesJson() const { return Data() + "/Languages.json"; }
    QString k_UserConfigFilename() const { return Root() + "/user.cfg"; }

    /// These throw Error for an id that would lead out of the folder.
    QString UnitPath(const QString& courseId) const;
    QString ObjectConfigPath(const QString& courseId) const { return UnitPath(courseId) + "/Objects"; }
    QString AnimationsConfigPath(const QString& courseId) const { return UnitPath(courseId) + "/Animations"; }
    QString OperationsConfigPath(const QString& courseId) const { return UnitPath(courseId) + "/Operations"; }
    /// In developer mode all library files lie in the libraries folder itself.
    QString GetLibPathById(const QString& libraryId) const;

    /// Creates the standard folders. One that can't be created is logged.
    void CheckDirectories() const;
};

} // namespace movra::core
