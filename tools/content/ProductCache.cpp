#include "ProductCache.h"

#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"

#include <QCryptographicHash>
#include <QSaveFile>

namespace movra::packer {

QByteArray MadeOnce(const QByteArrayList& inputs, const std::function<QByteArray()>& make)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray& input : inputs) {
        hash.addData(QByteArray::number(input.size()) + ':');
        hash.addData(input);
    }
    const QString path = SystemPaths::Cache() + "/movra-content/" + hash.result().toHex();
    if (QFile::exists(path))
        return ReadFile(path);

    const QByteArray product = make();
    // Unlike WriteFileAtomically this writes under a name of its own, as another run may be making the same product.
    // A cache that cannot be written only costs time.
    QSaveFile file(path);
    if (QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(product) == product.size())
        file.commit();
    return product;
}

} // namespace movra::packer
