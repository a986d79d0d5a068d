#include "platform/system/KeyStore.h"

#include "platform/runtime/Async.h"

#include <qt6keychain/keychain.h>

namespace movra {

namespace {

constexpr auto SERVICE = "Movra";

/// Long enough for the user to unlock the key ring.
constexpr auto TIME_LIMIT = 60s;

/// The job deletes itself some time after it has finished, so it may be read as soon as this returns.
Task<> Run(QKeychain::Job* job, QString name)
{
    job->setKey(name);
    job->start();
    co_await WithTimeout(NextSignal(job, &QKeychain::Job::finished), TIME_LIMIT);
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw Error("The key store failed: " + job->errorString());
}

} // namespace

Task<std::optional<QByteArray>> KeyStore::Read(QString name)
{
    auto* job = new QKeychain::ReadPasswordJob(SERVICE);
    co_await Run(job, name);
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    co_return job->binaryData();
}

Task<> KeyStore::Write(QString name, QByteArray secret)
{
    auto* job = new QKeychain::WritePasswordJob(SERVICE);
    job->setBinaryData(secret);
    co_await Run(job, name);
}

} // namespace movra
