#pragma once

namespace movra {

class Context;
class IDevice;
class IDisplay;
class IKeyStore;
class ILocalNetwork;
class IPreferences;
class IReachability;
class IUrlOpener;

/// Everything that differs from machine to machine, as a program or a test provides it.
struct Machine
{
    IDevice& device;
    IDisplay& display;
    IPreferences& preferences;
    IKeyStore& keyStore;
    IReachability& reachability;
    IUrlOpener& urlOpener;
    ILocalNetwork& localNetwork;

    void BindInto(Context& context) const;
};

} // namespace movra
