/*
 * Asks the operating system who installed the application and whether a program file is validly
 * signed. Each question has a real answer on one platform; elsewhere the name is empty and no file
 * counts as signed.
 */
#include "platform/system/IInstallers.h"

#if defined(Q_OS_ANDROID)
#include <QCoreApplication>
#include <QJniObject>
#elif defined(Q_OS_WIN)
#include <QDir>
#include <QLibrary>
#include <qt_windows.h>

#include <softpub.h>
#endif

namespace movra {

QString Installers::InstallerName() const
{
#if defined(Q_OS_ANDROID)
    const QJniObject context = QNativeInterface::QAndroidApplication::context();
    const QJniObject package = context.callObjectMethod<jstring>("getPackageName");
    return context.callObjectMethod("getPackageManager", "()Landroid/content/pm/PackageManager;")
        .callObjectMethod("getInstallerPackageName", "(Ljava/lang/String;)Ljava/lang/String;", package.object())
        .toString();
#else
    return {};
#endif
}

bool Installers::HasValidSignature([[maybe_unused]] const QString& path) const
{
#if defined(Q_OS_WIN)
    // The request points to the file record, and that to this string, so all three must live until
    // the verification returns.
    const std::wstring nativePath = QDir::toNativeSeparators(path).toStdWString();
    WINTRUST_FILE_INFO file{.cbStruct = sizeof file, .pcwszFilePath = nativePath.c_str()};
    // Members not named here are zero. No dialog appears, and revocation is checked for the whole
    // certificate chain.
    WINTRUST_DATA request{.cbStruct = sizeof request,
                          .dwUIChoice = WTD_UI_NONE,
                          .fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN,
                          .dwUnionChoice = WTD_CHOICE_FILE,
                          .pFile = &file};
    GUID policy = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    // Looked up at run time, so the program doesn't link against the library; if the function
    // isn't found, the answer is false.
    const auto verify = reinterpret_cast<decltype(&WinVerifyTrust)>(QLibrary::resolve("wintrust", "WinVerifyTrust"));
    return verify && verify(nullptr, &policy, &request) == ERROR_SUCCESS;
#else
    return false;
#endif
}

} // namespace movra
