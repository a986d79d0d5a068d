#pragma once

#include <QUrl>

namespace movra {

/// Hands a web address or a file (`QUrl::fromLocalFile`) to the program that the user opens such things with.
class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;

    /// False when no program took it.
    virtual bool Open(const QUrl& url) = 0;
};

/// Opens through the desktop environment.
class UrlOpener : public IUrlOpener
{
public:
    bool Open(const QUrl& url) override;
};

} // namespace movra
