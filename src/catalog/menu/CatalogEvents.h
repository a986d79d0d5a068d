#pragma once

#include "content/records/Group.h"

#include <QObject>

namespace movra::catalog {

/// What the catalogue tells the whole application.
class CatalogEvents : public QObject
{
    Q_OBJECT

public:
    static CatalogEvents& Instance()
    {
        static CatalogEvents events;
        return events;
    }

signals:
    /// At the end of every load of the catalogue, whatever its outcome.
    void OnLoad();
    /// Folders were chosen in any dropdown of the chain.
    void OnNewGroupsSelectd(const movra::content::Groups& groups);
    /// The favourites of an older version now belong to a user.
    void FavoritesIntegrated();
};

} // namespace movra::catalog
