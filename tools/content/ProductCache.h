#pragma once

#include <QByteArrayList>

#include <functional>

namespace movra::packer {

/// What `make` gave for these inputs at any earlier time on this machine, or else gives now. Safe on any thread, and
/// beside other runs of the tool. The products lie in the user's cache folder, which may be deleted at any time.
QByteArray MadeOnce(const QByteArrayList& inputs, const std::function<QByteArray()>& make);

} // namespace movra::packer
