#pragma once

#include "core/loading/ILoadingSource.h"
#include "platform/runtime/Task.h"

#include <QObject>

namespace movra {
class BundleSystem;
}

namespace movra::scene {

/// A step of a course's load that takes a bundle: it shows a percentage, and gets a second try after a failed fetch.
class BundleStep : public QObject, public core::ILoadingTextSource, public core::ILoadingPercentageSource
{
public:
    int PercentageValue() const override { return _percentageValue; }

protected:
    explicit BundleStep(BundleSystem& bundles) : _bundles(bundles) {}

    BundleSystem& Bundles() const { return _bundles; }
    std::function<void(double)> Progress();
    /// Logs the failure and, when a fresh copy can be had, drops the cached one. `subject` is for the log.
    void PrepareRetry(const Error& failure, const QString& key, const QString& subject) const;

private:
    BundleSystem& _bundles;
    int _percentageValue = 0;
};

} // namespace movra::scene
