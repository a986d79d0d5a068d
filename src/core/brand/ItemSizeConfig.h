#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

namespace movra::core {

struct ItemSize
{
    QString Name;
    QSizeF Size;
};

/// The sizes that the brand gives to named interface items.
struct ItemSizeConfig
{
    static const ItemSizeConfig& GetInstance();

    bool IsSizeExists(const QString& name) const;
    /// The first size of exactly that name. Throws Error when there is none.
    QSizeF GetSize(const QString& name) const;

    QList<ItemSize> Sizes;
};

} // namespace movra::core
