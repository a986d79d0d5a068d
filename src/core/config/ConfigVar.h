#pragma once

#include <QString>

#include <vector>

namespace movra::core {

class IDirectoryPath;

/// A named setting of the whole process, kept in "user.cfg". Its owner declares it as a static member and lists it
/// in DeclaredVars.cpp. Whoever changes a variable with the Save flag saves the file.
class ConfigVar
{
public:
    /// `NoSave` writes back the value last read from the file. The three in between carry no behaviour.
    struct Flags
    {
        enum : int { None = 0, Save = 1, Cheat = 2, ServerInfo = 4, ClientInfo = 8, NoSave = 16 };
    };

    ConfigVar(QString name, QString defaultValue, int flags = Flags::None, QString description = {});
    ConfigVar(const ConfigVar&) = delete;
    ConfigVar& operator=(const ConfigVar&) = delete;

    const QString& Name() const { return _name; }
    const QString& Description() const { return _description; }

    const QString& Value() const { return _value; }
    void SetValue(const QString& value);
    /// 0 when the text is no number of that kind.
    int IntValue() const { return _intValue; }
    float FloatValue() const { return _floatValue; }

    void ResetToDefault() { SetValue(_defaultValue); }
    /// Whether the value changed since the last call.
    bool ChangeCheck();

    /// Registers the declared variables and reads the file. Later calls do nothing.
    static void Init(const IDirectoryPath& directoryPath);
    /// Forgets everything, as the end of the process does.
    static void Shutdown();

    static void RegisterConfigVar(ConfigVar& cvar);
    static void ResetAllToDefault();
    static void LoadConfigVars(const QString& path);
    /// Throws Error when the file can't be written.
    static void Save(const QString& path);
    static void SaveChangedVars(const QString& path);

private:
    static std::vector<ConfigVar*> Declared();
    static ConfigVar* Find(const QString& name);
    void Store(const QString& value);

    QString _name;
    QString _description;
    QString _defaultValue;
    int _flags;
    QString _value;
    QString _bufferValue;
    int _intValue = 0;
    float _floatValue = 0;
    bool _changed = false;
};

} // namespace movra::core
