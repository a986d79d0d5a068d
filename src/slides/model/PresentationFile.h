#pragma once

#include "slides/model/PresentationData.h"

namespace movra::slides {

/// The extension of presentation files, without its dot.
inline const QString PRESENTATION_EXTENSION = "mvr";

/// The content of a presentation's file. Other programs read it too, so its form is fixed.
QByteArray WritePresentation(const PresentationData& presentation);

/// Null for a document that is null. Throws JsonError for one that is no presentation. Safe on any thread.
PresentationPtr ReadPresentation(const QByteArray& content);

} // namespace movra::slides
