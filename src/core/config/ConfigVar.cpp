/*
 * Keeps named settings as text with their numbers worked out beside it, and moves them between
 * memory and the configuration file. Init registers the declared variables and then loads the file
 * over their defaults. Each change adds the variable's flags to one shared mask, from which
 * SaveChangedVars tells whether to write. Shutdown restores the defaults and empties the registry,
 * so that Init can run again.
 */
#include "core/config/ConfigVar.h"

#include "core/config/Parser.h"
#include "core/files/FileHandler.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "platform/system/Files.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace movra::core {

namespace {

/// In the order of registration, which is the order of the file's lines.
std::vector<ConfigVar*> configVars;
// The flags of all variables changed since the mask was last cleared, joined by OR.
int dirtyFlags = ConfigVar::Flags::None;
bool isInitialized = false;

} // namespace

ConfigVar::ConfigVar(QString name, QString defaultValue, int flags, QString description)
    : _name(std::move(name)),
      _description(std::move(description)),
      _defaultValue(std::move(defaultValue)),
      _flags(flags)
{
    // Store rather than SetValue, so that construction marks neither the variable nor the file as
    // changed.
    Store(_defaultValue);
}

void ConfigVar::SetValue(const QString& value)
{
    if (value == _value)
        return;
    dirtyFlags |= _flags;
    Store(value);
    _changed = true;
}

void ConfigVar::Store(const QString& value)
{
    _value = value;
    // Text that doesn't parse gives 0: "2.5" becomes 0 as an integer and 2.5 as a float. "1e99"
    // overflows a float to infinity, which is replaced by 0.
    _intValue = value.toInt();
    _floatValue = std::isfinite(value.toFloat()) ? value.toFloat() : 0;
}

bool ConfigVar::ChangeCheck()
{
    // Reading clears the mark, so a second caller no longer sees the same change.
    return std::exchange(_changed, false);
}

void ConfigVar::Init(const IDirectoryPath& directoryPath)
{
    if (isInitialized)
        return;
    configVars.clear();
    for (ConfigVar* cvar : Declared()) {
        cvar->ResetToDefault();
        RegisterConfigVar(*cvar);
    }
    // The resets above may have set flags. Clearing them before the load means that values in the
    // file that differ from the defaults still count as changes.
    dirtyFlags = Flags::None;
    if (QFileInfo::exists(directoryPath.k_UserConfigFilename()))
        LoadConfigVars(directoryPath.k_UserConfigFilename());
    // Set last, so that an exception during the load lets a later call start over.
    isInitialized = true;
}

void ConfigVar::Shutdown()
{
    for (ConfigVar* cvar : Declared())
        cvar->ResetToDefault();
    configVars.clear();
    dirtyFlags = Flags::None;
    isInitialized = false;
}

void ConfigVar::RegisterConfigVar(ConfigVar& cvar)
{
    // Capitals are refused because LoadConfigVars lowers the name it reads before the search and
    // would never find them.
    static const QRegularExpression validName("^[a-z_+-][a-z0-9_+.-]*$");
    if (Find(cvar._name))
        Log::PrintError("Trying to register cvar " + cvar._name + " twice");
    else if (!validName.match(cvar._name).hasMatch())
        Log::PrintError("Trying to register cvar with invalid name: " + cvar._name);
    else
        configVars.push_back(&cvar);
}

ConfigVar* ConfigVar::Find(const QString& name)
{
    const auto found = std::ranges::find(configVars, name, &ConfigVar::_name);
    return found == configVars.end() ? nullptr : *found;
}

void ConfigVar::ResetAllToDefault()
{
    for (ConfigVar* cvar : configVars)
        cvar->ResetToDefault();
}

void ConfigVar::LoadConfigVars(const QString& path)
{
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    for (const QString& line : FileHandler::ReadTextFile(path).split(lineEnd)) {
        const QStringList tokens = Parser::Tokenize(line);
        // Save ends its text with a line break, so the last piece is empty and stops the loop
        // here; a blank line further up does the same.
        if (tokens.isEmpty())
            return;
        ConfigVar* cvar = Find(tokens[0].toLower());
        if (!cvar) {
            Log::Print("Unknown command: " + tokens[0]);
        } else if (tokens.size() == 1) {
            Log::Print(cvar->_name + " = " + cvar->_value);
        } else if (tokens.size() == 2) {
            cvar->SetValue(tokens[1]);
            // Kept apart from the value, so that Save can write a NoSave variable as the file had
            // it, whatever SetValue did later.
            cvar->_bufferValue = tokens[1];
        } else {
            Log::Print("Too many arguments");
        }
    }
}

void ConfigVar::Save(const QString& path)
{
    QString text;
    for (const ConfigVar* cvar : configVars) {
        if (cvar->_flags & Flags::Save)
            text += cvar->_name + " \"" + cvar->_value + "\"\n";
        if (cvar->_flags & Flags::NoSave)
            text += cvar->_name + " \"" + cvar->_bufferValue + "\"\n";
    }
    WriteFileAtomically(path, text.toUtf8());
    // Cleared only after the write, so a failed one leaves the changes due for the next attempt.
    dirtyFlags &= ~Flags::Save;
    Log::Print("saved: " + path);
}

void ConfigVar::SaveChangedVars(const QString& path)
{
    if (dirtyFlags & Flags::Save)
        Save(path);
}

} // namespace movra::core
