#pragma once

#include "platform/runtime/Task.h"

#include <QStringList>

namespace movra {
class IDevice;
}

namespace movra::core {

class IDirectoryPath;

/// Copies the packed first-start data into the data root, so that the application works offline from the start.
/// A file that can't be copied is logged and skipped.
class PackedData
{
public:
    enum class WritingMode { KeepExisting, OverwriteExisting };

    PackedData(IDirectoryPath& directoryPath, IDevice& device);

    /// The language list and, per language, texts, course list and library indexes. Only fills gaps, since a local
    /// file may be a newer download. Never fails.
    Task<> CopyLocalizationFiles();
    /// The logo and fonts of the PDF report, overwriting.
    Task<> CheckPdfDependencies();

    Task<> TransferFiles(QString packedRoot, QString localRoot, QString folder, QStringList fileNames,
                         WritingMode mode);
    /// False when the file was skipped or could not be copied.
    Task<bool> TransferFile(QString packedPath, QString localPath, WritingMode mode);
    Task<QString> ReadStreamingTextFile(QString packedPath);

private:
    Task<> CopyContent();
    static Task<> MobileTransfer(QString packedPath, QString localPath);

    IDirectoryPath& _directoryPath;
    IDevice& _device;
};

} // namespace movra::core
