/*
 * Supplies the preview pictures of courses as JPEG, either from a picture in the course's folder
 * or by drawing its model. DrawPreview gathers everything that affects the picture, and only then,
 * inside MadeOnce, sets up a Studio, loads the surroundings and the model, adds the bonds and
 * takes the photograph. Both ways end in ToJpeg, which brings the picture to exactly the size
 * asked for.
 */
#include "Previews.h"

#include "ProductCache.h"

#include "platform/gltf/Gltf.h"
#include "platform/render/WorldView.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/SceneManager.h"
#include "platform/stage/Stage.h"
#include "platform/system/Display.h"
#include "platform/system/Files.h"
#include "platform/world/Camera.h"
#include "platform/world/Light.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/Renderer.h"
#include "platform/world/World.h"
#include "scene/camera/Backgrounds.h"
#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/OrvelCameraManager.h"

#include <QBuffer>

namespace movra::packer {

namespace {

/// Part of every cached preview's name: raise it when previews are to look different.
constexpr auto Look = "preview 3";
constexpr double FieldOfView = 30;

QByteArray ToJpeg(const QImage& picture, QSize size)
{
    // Scales until the picture covers the size, then cuts the overhang evenly from both sides. For
    // 100x100, a 400x200 picture becomes 200x100 and is copied from x = 50.
    const QImage scaled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QBuffer file;
    scaled.copy({QPoint(scaled.width() - size.width(), scaled.height() - size.height()) / 2, size})
        .save(&file, "JPEG", 90);
    return file.data();
}

/// Moves the camera, without turning it, to where a course scene frames the whole model.
void Frame(Camera& camera, Node& model)
{
    const Bounds box = scene::OrvelCameraManager::EncapsulateBounds({&model});
    // If no position is found, the camera stays where it is.
    if (const auto position = scene::OrvelCameraManager::TryGetCameraPositionEncompasingBounds(camera, box))
        camera.GetNode()->SetPosition(*position);
}

void DrawBonds(const Json& bonds, Node& model)
{
    for (const Json& bond : bonds) {
        // Both names must exist in the model, since the found nodes are used at once.
        const Vec3 start = model.Find(Field<QString>(bond, "start"), Inactive::Include)->Position();
        const Vec3 end = model.Find(Field<QString>(bond, "end"), Inactive::Include)->Position();
        const int strokes = Field<int>(bond, "type");
        for (int stroke = 0; stroke < strokes; ++stroke) {
            // Spreads the strokes evenly about the line between the two ends, at right angles to
            // it and to the forward axis. One stroke has offset 0, two have -0.065 and 0.065,
            // three have -0.13, 0 and 0.13.
            const Vec3 aside = 0.13 * (stroke - (strokes - 1) / 2.0) * Normalized(glm::cross(end - start, AxisForward));
            auto* line = model.CreateChild("Bond")->AddComponent<LineRenderer>();
            line->points = {start + aside, end + aside};
            line->width = 0.07;
            line->color = QColor(0x5B667A);
        }
    }
}

QImage PaintBackground(const QString& text)
{
    const std::vector<scene::Background>& backgrounds = scene::Backgrounds();
    // A background is chosen by its name in round brackets, so "Evening (dusk)" picks the one
    // named dusk. A text that names none gets the first, so the list must not be empty.
    const auto named =
        std::ranges::find_if(backgrounds, [&](const auto& one) { return text.contains('(' + one.name + ')'); });
    return (named == backgrounds.end() ? backgrounds.front() : *named).Paint();
}

/// A hidden window with a world in it.
class Studio
{
public:
    Node& Load(const QByteArray& bytes, const QString& file)
    {
        // Each call adds another root to the same world, which is how surroundings and model come
        // to stand in one picture.
        Node& root = *_world.CreateNode(file);
        Instantiate(*ReadGltf(bytes, file), root);
        return root;
    }

    QImage Photograph(Node& model, const QImage& background, QSize size)
    {
        Node& eye = *_world.CreateNode("Camera");
        Camera& camera = *eye.AddComponent<Camera>();
        camera.fieldOfView = FieldOfView;
        camera.backgroundPicture = background;
        camera.clearsToSky = true;
        // Only the direction of view is taken from a camera built into the model; the position
        // comes from Frame. Models without one are seen from a fixed angle.
        const auto builtIn = scene::CameraManipulationsHandler::FindBuiltInCamera(model);
        eye.SetRotation(builtIn ? LookRotation(builtIn->target->Position() - builtIn->camera->Position())
                                : FromEuler({12, 20, 0}));
        // The window and the world get the same size before Frame is called, because the framing
        // is worked out for this camera and the picture is grabbed from this window.
        _stage.Window().resize(size);
        _world.SetScreenSize({double(size.width()), double(size.height())});
        Frame(camera, model);
        // As a child of the camera the light turns with it, so the model is lit from the same side
        // in every view.
        Node& key = *eye.CreateChild("Key light");
        key.SetLocalRotation(FromEuler({25, 25, 0}));
        key.AddComponent<Light>(LightSettings{.intensity = 0.4});

        const QImage picture = _stage.Grab();
        if (picture.isNull())
            throw Error("Cannot draw previews: there is no display with OpenGL");
        return picture;
    }

private:
    // The order matters: each member is built from ones above it, and they are destroyed in
    // reverse.
    Context _services;
    SceneManager _scenes{_services};
    World _world{_scenes};
    Stage _stage;
    Display _display{_stage.Window()};
    WorldView _view{_world, _stage, _display};
};

} // namespace

QByteArray OwnPreview(const Course& course, QSize size)
{
    // An unreadable picture is an error and does not fall back to drawing; only a folder without
    // one gives empty bytes.
    for (const QFileInfo& file : QDir(course.folder).entryInfoList({"preview.jpg", "preview.png"}, QDir::Files)) {
        const QImage picture(file.filePath());
        if (picture.isNull())
            throw Error(file.filePath() + ": is no picture that can be read");
        return ToJpeg(picture, size);
    }
    return {};
}

QByteArray DrawPreview(const Course& course, const ContentFolder& content, QSize size)
{
    const QByteArray model = ReadFile(course.ModelFile());
    // A course without a location, or with "vl10", is drawn before a painted background instead of
    // in loaded surroundings.
    const bool hasSurroundings = !course.Location().isEmpty() && course.Location() != "vl10";
    const QByteArray location = hasSurroundings ? ReadFile(content.FindAsset(course.Location())) : QByteArray();
    const auto background = Field<QString>(course.fields, "background_location");
    const auto bonds = Field<Json>(course.fields, "molecularLinks");

    // The list must name everything that changes the picture, or an outdated one could be reused.
    // That is why the files are read before this call, while the costly Studio is made only inside
    // it.
    return MadeOnce({Look, model, location, WriteJson({background, bonds, size.width(), size.height()})}, [&] {
        Studio studio;
        if (hasSurroundings)
            studio.Load(location, course.Location());
        // Only the model's root goes on to Photograph, so the surroundings do not affect the
        // framing.
        Node& root = studio.Load(model, course.ModelFile());
        DrawBonds(bonds, root);
        // Twice the size, so that thin parts survive in the small picture.
        return ToJpeg(studio.Photograph(root, hasSurroundings ? QImage() : PaintBackground(background), size * 2),
                      size);
    });
}

} // namespace movra::packer
