#pragma once

namespace movra::test {

/// Whether this process is in a network namespace made by `RerunInOwnNetwork`.
bool IsInOwnNetwork();

/// Runs the current test again as a process in a network namespace of its own, which has only loopback and a veth pair
/// with one end named wlan0. This test fails when that one does.
void RerunInOwnNetwork();

} // namespace movra::test
