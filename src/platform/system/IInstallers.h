#pragma once

#include <QString>

namespace movra {

/// What the system knows about installers.
class IInstallers
{
public:
    virtual ~IInstallers() = default;

    /// The package that installed this application, such as a store's; empty when there is none.
    virtual QString InstallerName() const = 0;
    /// Whether the system trusts the code signature of a program file.
    virtual bool HasValidSignature(const QString& path) const = 0;
};

/// Only Android names an installer, and only Windows vouches for a file.
class Installers : public IInstallers
{
public:
    QString InstallerName() const override;
    bool HasValidSignature(const QString& path) const override;
};

} // namespace movra
