#pragma once

namespace movra {

/// Whether the machine has any network to try.
class IReachability
{
public:
    virtual ~IReachability() = default;

    virtual bool IsReachable() const = 0;
};

/// Reachable while a network interface other than the loopback is up with an address, or when the installation
/// says "assumeReachable" because its services run on this machine.
class Reachability : public IReachability
{
public:
    bool IsReachable() const override;
};

} // namespace movra
