#pragma once

#include "ContentFolder.h"

namespace movra::packer {

struct PackOptions
{
    /// The public address of the bucket, from which the catalog's bundle addresses start.
    QString store;
    bool hasPreviews = false;
    bool hasSpeech = false;
    /// Adds the interface tables and legal texts that are packed with this build.
    bool hasTexts = false;
};

/// Writes the package of a checked folder: the bucket's tree in bucket/, the presentations, and package.json.
void Pack(const ContentFolder& content, const QString& packageFolder, const PackOptions& options);

/// Writes the course lists and library indexes of a checked folder as the application's packed first-start data.
void WriteFirstStartData(const ContentFolder& content, const QString& packedRoot);

} // namespace movra::packer
