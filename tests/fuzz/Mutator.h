#pragma once

#include "platform/json/Json.h"

#include <random>

namespace movra::test {

/// Damages inputs at random. The same seed gives the same damage.
class Mutator
{
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    /// A number from 0 to `count` - 1.
    qsizetype Below(qsizetype count) { return qsizetype(_random() % count); }

    QByteArray Bytes(QByteArray bytes);
    /// Mostly stays JSON, so that the damage gets past the parser.
    QByteArray Document(QByteArray text);
    /// Mostly keeps the lengths of a binary glTF's chunks right.
    QByteArray Model(QByteArray bytes);
    /// Mostly keeps the checksums of the pages right.
    QByteArray Ogg(QByteArray bytes);

private:
    void ChangeBytes(QByteArray& bytes);
    void ChangeValue(Json& document);
    Json& AnyValue(Json& document);

    std::mt19937 _random;
};

} // namespace movra::test
