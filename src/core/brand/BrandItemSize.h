#pragma once

#include "core/brand/ItemSizeConfig.h"
#include "platform/stage/Component.h"

namespace movra::core {

/// Gives its item the size that the brand has under a name, when it has one.
class BrandItemSize : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name)

protected:
    void Start() override
    {
        if (const ItemSizeConfig& sizes = ItemSizeConfig::GetInstance(); sizes.IsSizeExists(_name))
            Item()->setSize(sizes.GetSize(_name));
    }

private:
    QString _name;
};

} // namespace movra::core
