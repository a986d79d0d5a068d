#pragma once

#include <QString>

/// The user's folders. They follow the XDG variables at every call and end without a separator.
namespace movra::SystemPaths {

/// `$XDG_DATA_HOME/Movra`: everything that the application stores.
QString DataRoot();

/// `$XDG_CONFIG_HOME/Movra`: the installation's settings and the stored preferences.
QString ConfigRoot();

/// `$XDG_CACHE_HOME`: files that may be deleted at any time.
QString Cache();

QString Documents();
QString Desktop();

/// The first-start data shipped with the application: the folder that holds "Data" and "PDFCreator".
QString PackedRoot();

} // namespace movra::SystemPaths
