"""Turns a file, or a bundle of files, into a C++ function that gives its bytes.

    embed.py OUTPUT.cpp FILE path
    embed.py OUTPUT.cpp BUNDLE path...

A bundle is, for each file, its name, a line feed, its size in decimal, a line feed and its bytes. It is also
left beside the output as OUTPUT.bundle, for serving by address.
"""

import sys
from pathlib import Path

BYTES_PER_LINE = 4096
ESCAPES = [chr(b) if 32 <= b < 127 and chr(b) not in '"\\?' else f"\\{b:03o}" for b in range(256)]


def bundle(paths):
    return b"".join(f"{p.name}\n{p.stat().st_size}\n".encode() + p.read_bytes() for p in paths)


def literal(data):
    # One long string compiles far faster than an array of numbers.
    chunks = (data[i : i + BYTES_PER_LINE] for i in range(0, max(len(data), 1), BYTES_PER_LINE))
    return "\n".join('"' + "".join(map(ESCAPES.__getitem__, chunk)) + '"' for chunk in chunks)


def main(output, kind, *paths):
    output, paths = Path(output), [Path(p) for p in paths]
    data = bundle(paths) if kind == "BUNDLE" else paths[0].read_bytes()
    if kind == "BUNDLE":
        output.with_suffix(".bundle").write_bytes(data)
    output.write_text(
        f'#include "embedded/{output.stem}.h"\n\n'
        f"rt::ByteView embedded::{output.stem}() {{\n"
        f"return rt::asBytes({{\n{literal(data)}, {len(data)}}});\n}}\n"
    )


if __name__ == "__main__":
    main(*sys.argv[1:])
