#pragma once

#include <QString>

namespace movra::core {

/// Names the step that a loading window waits for.
class ILoadingTextSource
{
public:
    virtual ~ILoadingTextSource() = default;

    virtual QString LoadingText() const = 0;
};

/// Tells a loading window how far the step is.
class ILoadingPercentageSource
{
public:
    virtual ~ILoadingPercentageSource() = default;

    /// From 0 to 100.
    virtual int PercentageValue() const = 0;
};

} // namespace movra::core
