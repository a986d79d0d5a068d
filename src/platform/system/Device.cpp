/*
 * Answers questions about the machine from Qt and a few Linux system files, and watches for a
 * shortage of memory. The queries keep no state and look up their source again at each call. A
 * system file that can't be opened reads as empty text, and each caller has its own way to go on
 * from there. Apart from the queries, a timer started by the constructor runs CheckMemory, which
 * signals only the step from enough memory to too little.
 */
#include "platform/system/Device.h"

#include <QCoreApplication>
#include <QFile>
#include <QInputDevice>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include <algorithm>

namespace movra {

namespace {

constexpr std::chrono::seconds MEMORY_CHECK_PERIOD{10};
// /proc/meminfo counts in KiB, so this limit is 131072 KiB, or 128 MiB.
constexpr qint64 LOW_MEMORY_KIB = 128 * 1024;

/// Empty where the system has no such file.
QString ReadSystemFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

Device::Device()
{
    connect(&_memoryTimer, &QTimer::timeout, this, &Device::CheckMemory);
    _memoryTimer.start(MEMORY_CHECK_PERIOD);
}

PlatformKind Device::Kind() const
{
#if defined(Q_OS_ANDROID)
    return PlatformKind::Android;
#elif defined(Q_OS_IOS)
    return PlatformKind::IOS;
#elif defined(Q_OS_WIN)
    return PlatformKind::Windows;
#elif defined(Q_OS_MACOS)
    return PlatformKind::MacOS;
#else
    return PlatformKind::Linux;
#endif
}

bool Device::HasTouch() const
{
    return std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

QString Device::UniqueId() const
{
    // The sources are tried from the most lasting to the least: the host name comes last because a
    // user can change it, and the id would change with it.
    QByteArray machineId = ReadSystemFile("/etc/machine-id").toUtf8();
    if (machineId.isEmpty())
        machineId = QSysInfo::machineUniqueId();
    if (machineId.isEmpty())
        machineId = Name().toUtf8();
    // The machine's own id serves as the key of the hash and is not handed out itself. Half of the
    // 32-byte result is kept, which makes 32 hex digits.
    const QByteArray hash = QMessageAuthenticationCode::hash("Movra device id", machineId, QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.left(16).toHex());
}

QString Device::Model() const
{
    const QString product = ReadSystemFile("/sys/devices/virtual/dmi/id/product_name");
    return product.isEmpty() ? QSysInfo::currentCpuArchitecture() + " computer" : product;
}

QString Device::Name() const
{
    return QSysInfo::machineHostName();
}

QString Device::OperatingSystem() const
{
    return QSysInfo::prettyProductName() + " " + QSysInfo::kernelVersion();
}

QString Device::LanguageCode() const
{
    // "de-DE" becomes "de"; an empty list of languages gives "en".
    return QLocale::system().uiLanguages().value(0, "en").section('-', 0, 0);
}

void Device::Quit()
{
    QCoreApplication::quit();
}

void Device::CheckMemory()
{
    static const QRegularExpression available(R"(MemAvailable:\s*(\d+))");
    // "MemAvailable: 130000 kB" captures 130000, which is below 131072 and so low. Without the
    // file nothing matches, and memory never counts as low.
    const auto match = available.match(ReadSystemFile("/proc/meminfo"));
    const bool isLow = match.hasMatch() && match.captured(1).toLongLong() < LOW_MEMORY_KIB;
    // The exchange stores the new state and yields the old one. Readings of 200000, 120000,
    // 110000, 200000 and 120000 signal at the second and the fifth only.
    if (!std::exchange(_isMemoryLow, isLow) && isLow)
        emit LowMemory();
}

} // namespace movra
