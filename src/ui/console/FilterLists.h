#pragma once

#include "platform/stage/Component.h"

namespace movra::core {
class Config;
class Console;
} // namespace movra::core

namespace movra::ui {

/// One of the console's panels: a switch for each entry, and one for all of them.
class FilterList : public Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use TagList, TypeList or VisualList")
    MOVRA_INJECT(Component)
    Q_PROPERTY(QStringList labels READ Labels CONSTANT)
    Q_PROPERTY(QList<bool> switches READ Switches NOTIFY Changed)
    Q_PROPERTY(bool allOn READ AreAllOn NOTIFY Changed)

public:
    void Inject(core::Console& console);

    virtual QStringList Labels() const = 0;
    QList<bool> Switches() const;
    bool AreAllOn() const { return !Switches().contains(false); }
    Q_INVOKABLE virtual void Set(int entry, bool isOn) = 0;
    Q_INVOKABLE virtual void SetAll(bool isOn) = 0;

protected:
    void Awake() override { emit Changed(); }
    virtual bool IsOn(int entry) const = 0;

    core::Config* _config = nullptr;
};

/// Which subject areas the console shows.
class TagList : public FilterList
{
    Q_OBJECT
    QML_ELEMENT

public:
    QStringList Labels() const override;
    bool IsOn(int entry) const override;
    void Set(int entry, bool isOn) override;
    void SetAll(bool isOn) override;
};

/// Which types of message the console shows.
class TypeList : public FilterList
{
    Q_OBJECT
    QML_ELEMENT

public:
    QStringList Labels() const override;
    bool IsOn(int entry) const override;
    void Set(int entry, bool isOn) override;
    void SetAll(bool isOn) override;
};

/// Which parts a line of the console has.
class VisualList : public FilterList
{
    Q_OBJECT
    QML_ELEMENT

public:
    QStringList Labels() const override { return {"Date", "App time", "Tag", "Type", "Sender", "Color"}; }
    bool IsOn(int entry) const override;
    void Set(int entry, bool isOn) override;
    void SetAll(bool isOn) override;
};

} // namespace movra::ui
