#pragma once

#include <QString>
#include <QVariantHash>

namespace movra {

/// The addresses, ids and accounts of this installation: the packed "installation.json", overlaid by the one
/// in the configuration folder. A key is a dotted path such as "mail.host".
class Installation
{
public:
    /// Read at first use, and again by Reload.
    static Installation& Current();

    void Reload();

    QString Text(const QString& key, const QString& fallback = {}) const;
    int Int(const QString& key, int fallback = 0) const;
    bool Bool(const QString& key, bool fallback = false) const;

    /// Overrides one setting in memory until the next Reload.
    void Set(const QString& key, const QVariant& value);

private:
    Installation();

    void Overlay(const QString& path);

    QVariantHash _values;
};

} // namespace movra
