"""Unpacks a WOFF 1.0 font into the plain TrueType/OpenType file it wraps, which Pango can shape
(rsvg-convert cannot use WOFF directly). Usage: woff2sfnt.py IN.woff OUT.ttf"""
import struct
import sys
import zlib


def unpack(data: bytes) -> bytes:
    signature, flavor, _length, count = struct.unpack(">4sIIH", data[:14])
    if signature != b"wOFF":
        raise SystemExit("not a WOFF 1.0 file")
    tables = []
    for i in range(count):
        tag, offset, comp, orig, checksum = struct.unpack(">4sIIII", data[44 + 20 * i : 64 + 20 * i])
        body = data[offset : offset + comp]
        tables.append((tag, checksum, zlib.decompress(body) if comp < orig else body))
    power = 1
    while power * 2 <= count:
        power *= 2
    head = struct.pack(">IHHHH", flavor, count, power * 16, power.bit_length() - 1, count * 16 - power * 16)
    at = 12 + 16 * count
    directory, bodies = b"", b""
    for tag, checksum, body in tables:
        directory += struct.pack(">4sIII", tag, checksum, at + len(bodies), len(body))
        bodies += body + b"\0" * (-len(body) % 4)
    return head + directory + bodies


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as source, open(sys.argv[2], "wb") as target:
        target.write(unpack(source.read()))
