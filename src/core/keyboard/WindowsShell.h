#pragma once

#include <QStringList>

#include <memory>

namespace movra::core {

/// A program that was started. It runs on when this handle is dropped.
class IProcess
{
public:
    virtual ~IProcess() = default;

    virtual bool HasExited() const = 0;
    virtual void Kill() = 0;
};

/// What the on-screen keyboards need of Windows: starting programs, and two functions of its window manager.
class IWindowsShell
{
public:
    virtual ~IWindowsShell() = default;

    /// Does not wait for the program. Throws Error when it can't be started.
    virtual std::unique_ptr<IProcess> ExternalCall(const QString& filename, const QString& arguments,
                                                   bool hideWindow) = 0;
    /// 0 when there is no top-level window of that class.
    virtual quintptr FindTopWindow(const QString& className) = 0;
    virtual void PostWindowMessage(quintptr window, unsigned message, int wParam, int lParam) = 0;
};

/// The real one. On other systems it finds no window.
class WindowsShell : public IWindowsShell
{
public:
    std::unique_ptr<IProcess> ExternalCall(const QString& filename, const QString& arguments, bool hideWindow) override;
    quintptr FindTopWindow(const QString& className) override;
    void PostWindowMessage(quintptr window, unsigned message, int wParam, int lParam) override;
};

} // namespace movra::core
