/*
 * Seals a text into bytes and opens it again with libsodium's secret-key box. Encrypt puts the
 * nonce in front of the box and Decrypt cuts at the same place, so the two must change together.
 */
#include "content/backend/Decipher.h"

#include "platform/runtime/Error.h"

#include <sodium.h>

namespace movra::content {

namespace {

constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr qsizetype TAG_SIZE = crypto_secretbox_MACBYTES;

const unsigned char* In(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* Out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// sodium_init may be repeated: it returns 1 when the work is already done, and only a negative
// result is a failure. The length is checked because libsodium gets a bare pointer and cannot
// check it.
void Prepare(const QByteArray& key)
{
    if (sodium_init() < 0 || !Decipher::IsKey(key))
        throw Error("The cipher cannot be used");
}

} // namespace

QByteArray Decipher::NewKey()
{
    QByteArray key(crypto_secretbox_KEYBYTES, 0);
    // The zero-filled key already has the right length, so this call serves to initialise
    // libsodium before its generator is used.
    Prepare(key);
    crypto_secretbox_keygen(Out(key));
    return key;
}

bool Decipher::IsKey(const QByteArray& key)
{
    return key.size() == crypto_secretbox_KEYBYTES;
}

QByteArray Decipher::Encrypt(const QString& text, const QByteArray& key)
{
    Prepare(key);
    const QByteArray plain = text.toUtf8();
    QByteArray nonce(NONCE_SIZE, 0);
    // Five bytes of UTF-8 need a box of 16 + 5 = 21 bytes; with the 24-byte nonce the result has
    // 45.
    QByteArray box(TAG_SIZE + plain.size(), 0);
    randombytes_buf(Out(nonce), NONCE_SIZE);
    crypto_secretbox_easy(Out(box), In(plain), plain.size(), In(nonce), In(key));
    return nonce + box;
}

QString Decipher::Decrypt(const QByteArray& bytes, const QByteArray& key)
{
    Prepare(key);
    const QByteArray box = bytes.mid(NONCE_SIZE);
    // Input that ends within the nonce leaves an empty box, so this test also ensures that a whole
    // nonce can be read from `bytes` below.
    if (box.size() < TAG_SIZE)
        throw Error("The enciphered text is cut short");
    QByteArray plain(box.size() - TAG_SIZE, 0);
    if (crypto_secretbox_open_easy(Out(plain), In(box), box.size(), In(bytes), In(key)) != 0)
        throw Error("The enciphered text does not belong to this key");
    return QString::fromUtf8(plain);
}

} // namespace movra::content
