#pragma once

#include "ContentFolder.h"

namespace movra::packer {

/// A text read aloud.
struct Recording
{
    /// Below the voice cache of course texts, in the data root as in the bucket.
    QString path;
    QByteArray ogg;
};

/// Every description of the folder's courses, in each language that the application has a voice for.
std::vector<Recording> RecordDescriptions(const ContentFolder& content);

} // namespace movra::packer
