"""A private CA and a server certificate for 127.0.0.1."""

import datetime
import ipaddress
import ssl

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.x509.oid import NameOID

CA_NAME = "Movra stand-in CA"
LIFETIME = datetime.timedelta(days=3650)


class Certificates:
    """Made at the first start in a state folder and kept, so that a running client trusts a restarted stand-in.

    The CA's key is never stored: trusting this CA trusts one certificate for 127.0.0.1 and nothing else.
    """

    def __init__(self, folder):
        self.ca_file = folder / "ca.pem"
        server_file = folder / "server.pem"
        if not (self.ca_file.exists() and server_file.exists()):
            _make(self.ca_file, server_file)
        self.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.context.load_cert_chain(server_file)


def _make(ca_file, server_file):
    ca_key, key = (ec.generate_private_key(ec.SECP256R1()) for _ in range(2))
    loopback = x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address("127.0.0.1"))])
    ca_file.write_bytes(_certificate(CA_NAME, ca_key, ca_key, x509.BasicConstraints(ca=True, path_length=0)))
    server_file.touch(mode=0o600)
    server_file.write_bytes(
        _certificate("127.0.0.1", key, ca_key, loopback)
        + key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                            serialization.NoEncryption()))


def _certificate(subject, key, ca_key, extension):
    def name(text):
        return x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, text)])

    now = datetime.datetime.utcnow()
    return (x509.CertificateBuilder()
            .subject_name(name(subject))
            .issuer_name(name(CA_NAME))
            .public_key(key.public_key())
            .serial_number(x509.random_serial_number())
            .not_valid_before(now - datetime.timedelta(days=1))
            .not_valid_after(now + LIFETIME)
            .add_extension(extension, critical=subject == CA_NAME)
            .sign(ca_key, hashes.SHA256())
            .public_bytes(serialization.Encoding.PEM))
