/*
 * Builds a package out of a checked content folder, and also writes the lists for the first start.
 * Pack drives one Packer: bundles and their catalog first, then each course with its previews,
 * then the optional speech and texts, then the lists. Nearly everything passes through
 * Packer::Add, which gives one file two addresses: its key in the bucket and its path below the
 * local data root. The PackageWriter stores each file at once, but the listing changes only in
 * Finish, which therefore has to be the last call.
 */
#include "Pack.h"

#include "Documents.h"
#include "Package.h"
#include "Previews.h"
#include "Recordings.h"

#include "content/store/S3UrlData.h"
#include "core/courses/CourseData.h"
#include "core/files/IDirectoryPath.h"
#include "platform/bundles/Catalog.h"
#include "platform/runtime/Assets.h"
#include "platform/system/Files.h"

namespace movra::packer {

namespace {

using Kind = PackageFile::Kind;

// Starts the package path of all that belongs in the bucket. Object keys are without it, so
// AddCatalog has to cut it off again.
const QString BucketFolder = "bucket/";
const QString Platform = "StandaloneLinux64";
const content::S3UrlData Keys;

/// The local layout, relative to whatever data root the package will be installed in.
class RelativePaths : public core::IDirectoryPath
{
    // A dot keeps the derived paths relative. Packer::Add cleans them, so that "./a//b" becomes
    // "a/b", and Install puts the real root in front.
    QString Root() const override { return "."; }
    QString SlidesFolder() const override { return {}; }
    QString Update() const override { return {}; }
};

const RelativePaths Local;

QString LocalCourseList(const QString& language)
{
    return Local.Books() + '/' + language + ".json";
}

// WriteFirstStartData uses this path too, which keeps the packed data and an installed package in
// the same layout.
QString LocalLibraryIndex(const Json& library, const QString& language)
{
    return Local.GetLibPathById(Field<QString>(library, "id")) + '/' + language + ".json";
}

class Packer
{
public:
    Packer(const ContentFolder& content, const QString& packageFolder) : _content(content), _package(packageFolder) {}

    // Adds a file for each model and asset and gathers their locations by key. The catalog is
    // written after both loops because it has to hold every location.
    void AddBundles(const QString& store)
    {
        const QString folder = "Bundles";
        Catalog catalog;
        const auto add = [&](const QString& key, const QString& file) {
            const QByteArray bytes = ReadFile(file);
            const auto bundle = BundleLocation::For(key, bytes, CombinePath(store, folder));
            // A bundle has no target: Install finds its place in the cache by the file name, which
            // must therefore stay the primary key.
            _package.Add({BucketFolder + folder + '/' + bundle.primaryKey, Kind::Bundle}, bytes);
            catalog.entries[key] = {bundle};
        };
        for (const Course& course : _content.courses)
            add("vq" + core::UnitCode(course.Id()), course.ModelFile());
        for (const QString& asset : _content.assets)
            add(AssetKey(asset), asset);
        AddCatalog(catalog.Write());
    }

    void AddCourse(const Course& course)
    {
        // The structure and animation documents are packed only for a course that offers the
        // matching mode. The bonds below depend on their field alone.
        if (course.Offers("1"))
            AddDocument("ObjectsStructureCourses/", Local.ObjectConfigPath(course.Id()), course, StructureDocument);
        if (course.Offers("2"))
            AddDocument("InteractiveAnimationsCourses/", Local.AnimationsConfigPath(course.Id()), course,
                        AnimationsDocument);

        if (const Json* bonds = FindField(course.fields, "molecularLinks")) {
            const QString unit = core::UnitCode(course.Id());
            Add(Keys.AdditionalConfigUrl() + unit + ".JSON",
                Local.UnitPath(unit) + "/AdditionalConfig/" + unit + ".JSON", WriteJson({{"molecularLinks", *bonds}}));
        }
        // Presentations lie outside the bucket's tree, and their target is a bare file name, since
        // Install adds the folder of the slides. Sorting by name keeps the listing in the same
        // order from run to run.
        for (const QFileInfo& file : QDir(course.folder).entryInfoList({"*.mvr"}, QDir::Files, QDir::Name))
            _package.Add({"presentations/" + file.fileName(), Kind::Presentation, file.fileName()},
                         ReadFile(file.filePath()));
    }

    void AddPreviews(const Course& course, bool mayDraw)
    {
        const auto add = [&](const QString& objectKey, const QString& localFolder, QSize size) {
            // The course's own picture comes first and is packed even if drawing is off. If there
            // is none and none may be drawn, no file is added.
            QByteArray picture = OwnPreview(course, size);
            if (picture.isEmpty() && mayDraw)
                picture = DrawPreview(course, _content, size);
            if (!picture.isEmpty())
                Add(objectKey, localFolder + course.Id(), picture);
        };
        add(Keys.UnitPreviewKey(course.Id()), Local.Previews(), TilePreviewSize);
        add(Keys.PopupPreviewKey(course.Id()), Local.PopupPreviews(), WindowPreviewSize);
    }

    void AddSpeech()
    {
        for (const Recording& recording : RecordDescriptions(_content))
            Add(Keys.AudioCourses() + '/' + recording.path, Local.Audio() + recording.path, recording.ogg);
    }

    void AddTexts()
    {
        // The local folder serves twice: below the assets it is where the texts are read, and
        // below the data root it is where they are installed.
        const auto add = [&](const QString& remoteFolder, const QString& localFolder) {
            for (const QFileInfo& file :
                 QDir(AssetPath(localFolder)).entryInfoList({"*.json"}, QDir::Files, QDir::Name))
                Add(remoteFolder + file.fileName(), localFolder + file.fileName(), ReadFile(file.filePath()));
        };
        add(Keys.MovraBooks + "Translated/Interface/", Local.Interface());
        add(Keys.PrivacyPolicy(), Local.PrivacyPolicy());
        add(Keys.TermsOfUse(), Local.TermsOfUse());
    }

    void AddLists()
    {
        // Each language gets its course list and one index per library. The developer lists that
        // follow have the same form but lie outside Translated/, in the first language only.
        for (const QString& language : _content.Languages()) {
            AddList("Translated/AllCourses/" + language + ".json", LocalCourseList(language),
                    CourseList(_content, language));
            for (const Json& library : _content.Libraries()) {
                AddList("Translated/LibrariesV2/" + Field<QString>(library, "id") + '/' + language + ".json",
                        LocalLibraryIndex(library, language), LibraryIndex(library, _content, language));
            }
        }
        AddList("AllCourses.json", Local.Books() + "/AllCourses.json", CourseList(_content, DeveloperLanguage()));
        for (const Json& library : _content.Libraries()) {
            const QString name = Field<QString>(library, "id") + ".json";
            AddList("LibrariesV2/" + name, Local.LibrariesPath() + name,
                    LibraryIndex(library, _content, DeveloperLanguage()));
        }
    }

    void Finish() const { _package.Finish(); }

private:
    /// Developer mode reads documents of its own, which are not translated.
    QString DeveloperLanguage() const { return _content.Languages().front(); }

    // The kind decides how Install treats the local copy; the bucket path is the same for all
    // kinds. Lists must come through AddList, or installing would handle the file as a whole
    // instead of merging its entries.
    void Add(const QString& objectKey, const QString& localPath, const QByteArray& bytes, Kind kind = Kind::Plain)
    {
        _package.Add({BucketFolder + objectKey, kind, QDir::cleanPath(localPath)}, bytes);
    }

    void AddList(const QString& name, const QString& localPath, const Json& list)
    {
        Add(Keys.MovraBooks + name, localPath, WriteJson(list), Kind::List);
    }

    void AddDocument(const QString& remoteFolder, const QString& localFolder, const Course& course,
                     Json (*document)(const Course&, const QString&))
    {
        // For course 7 in en and de, this adds 7/en.json and 7/de.json below Translated/, and the
        // lines after the loop add 7.json outside it. Locally all three lie side by side in the
        // course's folder.
        for (const QString& language : _content.Languages()) {
            const QString name = '/' + language + ".json";
            Add(Keys.MovraBooks + "Translated/" + remoteFolder + course.Id() + name, localFolder + name,
                WriteJson(document(course, language)));
        }
        const QString name = course.Id() + ".json";
        Add(Keys.MovraBooks + remoteFolder + name, localFolder + '/' + name,
            WriteJson(document(course, DeveloperLanguage())));
    }

    /// A catalog is named by the time at which it last changed.
    void AddCatalog(const QByteArray& bytes)
    {
        const QString folder = Keys.MovraCatalogsPath + _content.Name() + '/' + Platform + '/';
        // FindUnchanged gives a package path, so the leading "bucket/" is cut to get the key; an
        // empty result stays empty. Taking over the earlier name keeps an unchanged catalog from
        // appearing as a new file on every run.
        QString key = _package.FindUnchanged(BucketFolder + folder, bytes).mid(BucketFolder.size());
        // The time is in UTC and its parts have no leading zeros: 09:07:02 ends the name with
        // 9.7.2.
        if (key.isEmpty())
            key = folder + "catalog_" + QDateTime::currentDateTimeUtc().toString("yyyy.M.d.H.m.s") + ".json";
        Add(key, Local.CachedCatalogs() + key, bytes);
    }

    // Held by reference, so the content must outlive the packer.
    const ContentFolder& _content;
    PackageWriter _package;
};

} // namespace

void Pack(const ContentFolder& content, const QString& packageFolder, const PackOptions& options)
{
    Packer packer(content, packageFolder);
    packer.AddBundles(options.store);
    for (const Course& course : content.courses) {
        packer.AddCourse(course);
        packer.AddPreviews(course, options.hasPreviews);
    }
    if (options.hasSpeech)
        packer.AddSpeech();
    if (options.hasTexts)
        packer.AddTexts();
    // Last, so that an installation that is cut short lists no course that it cannot open.
    if (!content.courses.empty())
        packer.AddLists();
    // Reached only if nothing above has thrown. Until then the earlier package.json stays, and no
    // file of the earlier package is removed.
    packer.Finish();
}

// Writes straight to the given root, without a listing or receipt, and leaves out the developer
// lists. Files that already match are not touched.
void WriteFirstStartData(const ContentFolder& content, const QString& packedRoot)
{
    for (const QString& language : content.Languages()) {
        WriteIfChanged(CombinePath(packedRoot, LocalCourseList(language)), WriteJson(CourseList(content, language)));
        for (const Json& library : content.Libraries())
            WriteIfChanged(CombinePath(packedRoot, LocalLibraryIndex(library, language)),
                           WriteJson(LibraryIndex(library, content, language)));
    }
}

} // namespace movra::packer
