/*
 * Keeps the installation's settings in one flat table keyed by dotted paths. Reload empties the
 * table and reads the packed file, then the user's, so that later values replace earlier ones key
 * by key. A missing file is skipped, and one that fails with Error costs only a warning.
 */
#include "platform/system/Installation.h"

#include "platform/json/Json.h"
#include "platform/runtime/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"

#include <QFileInfo>

namespace movra {

namespace {

// {"mail": {"host": "a", "port": 25}} yields "mail.host" = "a" and "mail.port" = 25.0. Arrays and
// nulls are dropped, so a null in the user's file leaves the packed value in place.
void Flatten(const QString& key, const Json& value, QVariantHash& values)
{
    if (value.is_object()) {
        for (const auto& [name, member] : value.items())
            Flatten((key.isEmpty() ? key : key + '.') + QString::fromStdString(name), member, values);
    } else if (value.is_string()) {
        values[key] = QString::fromStdString(value.get<std::string>());
    } else if (value.is_boolean()) {
        values[key] = value.get<bool>();
    } else if (value.is_number()) {
        values[key] = value.get<double>();
    }
}

} // namespace

Installation& Installation::Current()
{
    static Installation installation;
    return installation;
}

Installation::Installation()
{
    Reload();
}

void Installation::Reload()
{
    // This also discards whatever Set has overridden.
    _values.clear();
    Overlay(AssetPath("installation.json"));
    Overlay(SystemPaths::ConfigRoot() + "/installation.json");
}

void Installation::Overlay(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    try {
        // Parsing ends before the first value is stored, so a file that can't be parsed leaves the
        // table as it was.
        Flatten({}, ParseJson(ReadFile(path), path), _values);
    } catch (const Error& error) {
        qWarning("Ignoring the installation's settings: %s", error.what());
    }
}

QString Installation::Text(const QString& key, const QString& fallback) const
{
    return _values.value(key, fallback).toString();
}

int Installation::Int(const QString& key, int fallback) const
{
    // The fallback serves only for a missing key; a stored value of another type is converted
    // instead.
    return _values.value(key, fallback).toInt();
}

bool Installation::Bool(const QString& key, bool fallback) const
{
    return _values.value(key, fallback).toBool();
}

void Installation::Set(const QString& key, const QVariant& value)
{
    _values[key] = value;
}

} // namespace movra
