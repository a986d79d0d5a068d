#pragma once

#include <QByteArray>
#include <QString>

/// Authenticated encryption of a text (XSalsa20-Poly1305). The enciphered form is a random nonce, then the box.
namespace movra::content::Decipher {

QByteArray NewKey();
bool IsKey(const QByteArray& key);

QByteArray Encrypt(const QString& text, const QByteArray& key);

/// Throws Error when the bytes were changed or made with another key.
QString Decrypt(const QByteArray& bytes, const QByteArray& key);

} // namespace movra::content::Decipher
