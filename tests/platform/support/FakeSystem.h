/*
 * Replaces the machine around the program with plain structs that hold their state in public
 * fields. A test sets fields to choose what the program finds, and reads them to see what it did.
 * FakeSystem owns one of each and binds them into a context together, after which code that asks
 * the context for a system service meets the fakes.
 */
#pragma once

#include "platform/system/IDevice.h"
#include "platform/system/IDisplay.h"
#include "platform/system/IKeyStore.h"
#include "platform/system/IPreferences.h"
#include "platform/system/IReachability.h"
#include "platform/system/IUrlOpener.h"
#include "platform/system/Machine.h"
#include "tests/platform/support/FakeLocalNetwork.h"

#include <QHash>

namespace movra::test {

struct FakeDevice : IDevice
{
    PlatformKind Kind() const override { return kind; }
    bool HasTouch() const override { return hasTouch; }
    QString UniqueId() const override { return uniqueId; }
    QString Model() const override { return "Test model"; }
    QString Name() const override { return "Test device"; }
    QString OperatingSystem() const override { return "Test system"; }
    QString LanguageCode() const override { return languageCode; }
    // Only notes the request, so that the test process goes on.
    void Quit() override { hasQuit = true; }

    PlatformKind kind = PlatformKind::Linux;
    bool hasTouch = false;
    // Fixed, so that whatever is derived from it is the same in each run.
    QString uniqueId = "0123456789abcdef0123456789abcdef";
    QString languageCode = "en";
    bool hasQuit = false;
};

struct FakeDisplay : IDisplay
{
    QSize NativeSize() const override { return nativeSize; }
    QSize AvailableSize() const override { return availableSize.isEmpty() ? nativeSize : availableSize; }
    QSize Resolution() const override { return resolution; }
    // Stores the size as given, without comparing it with the native or available size.
    void SetResolution(QSize size) override { resolution = size; }
    bool HasFocus() const override { return hasFocus; }
    GraphicsInfo Graphics() const override { return {}; }

    QSize nativeSize{1920, 1080};
    /// The native size when empty.
    QSize availableSize;
    QSize resolution{1280, 720};
    bool hasFocus = true;
};

struct FakePreferences : IPreferences
{
    void DeleteKey(const QString& key) override { values.remove(key); }
    // Copies everything, so a test can tell what was set from what was also saved: a value set
    // after the last Save is in `values` only.
    void Save() override { saved = values; }
    // An unknown key gives an invalid QVariant.
    QVariant Get(const QString& key) const override { return values.value(key); }
    void Set(const QString& key, const QVariant& value) override { values[key] = value; }

    QVariantHash values;
    /// The values at the last Save.
    QVariantHash saved;
};

struct FakeKeyStore : IKeyStore
{
    // The name is taken by value, because a coroutine's frame keeps its own copy of such a
    // parameter while a reference could outlive its target. A missing secret gives nullopt, unlike
    // a missing store, which throws.
    Task<std::optional<QByteArray>> Read(QString name) override
    {
        // Called inside the coroutine, so its exception goes to the task's promise.
        RequireAvailable();
        co_return secrets.contains(name) ? std::optional(secrets[name]) : std::nullopt;
    }

    Task<> Write(QString name, QByteArray secret) override
    {
        RequireAvailable();
        secrets[name] = secret;
        co_return;
    }

    void RequireAvailable() const
    {
        if (!isAvailable)
            throw Error("The key store failed: there is none");
    }

    QHash<QString, QByteArray> secrets;
    // Set to false to make both reading and writing fail.
    bool isAvailable = true;
};

struct FakeReachability : IReachability
{
    bool IsReachable() const override { return isReachable; }

    bool isReachable = true;
};

struct FakeUrlOpener : IUrlOpener
{
    bool Open(const QUrl& url) override
    {
        // Recorded before the result is chosen, so a failed attempt is visible too.
        opened.append(url);
        return succeeds;
    }

    QList<QUrl> opened;
    bool succeeds = true;
};

/// One of each.
struct FakeSystem
{
    void BindInto(Context& context)
    {
        // The Machine is a temporary that passes the fakes on; the fakes themselves stay members
        // of this struct.
        Machine{device, display, preferences, keyStore, reachability, urlOpener, localNetwork}.BindInto(context);
    }

    FakeDevice device;
    FakeDisplay display;
    FakePreferences preferences;
    FakeKeyStore keyStore;
    FakeReachability reachability;
    FakeUrlOpener urlOpener;
    FakeLocalNetwork localNetwork;
};

} // namespace movra::test
