#pragma once

#include <QString>

namespace movra::test {

/// The ids of the sample courses.
namespace Sample {
inline const QString Engine = "101";
inline const QString Gearbox = "102";
inline const QString Microscope = "103";
inline const QString Acrylonitrile = "104";
inline const QString Water = "105";
inline const QString Eye = "106";
inline const QString Motor = "107";
inline const QString Moon = "108";
inline const QString UnlistedBearing = "109";
} // namespace Sample

/// Installs every sample into the test's data root, as scripts/run does.
void InstallSamples();

/// The samples' content folder, with the generated models: "engine/model.glb", "engine/course.json".
QString SamplePath(const QString& relativePath = {});

/// Packs the samples for the bucket at `store` (https://BUCKET.SERVICE) and gives the folder that holds its tree.
QString PackSamplesFor(const QString& store);

} // namespace movra::test
