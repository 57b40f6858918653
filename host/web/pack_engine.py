"""Packs the engine module for serving, with what it asks of itself linked within it, and notes the digest that the
application will hold it to.

    pack_engine.py MODULE.wasm PACKED.dat DIGEST.txt
"""

import hashlib
import sys
import zlib
from pathlib import Path

from link_within import link_within

# What host::WebModules calls.
ENTRY_POINTS = ["registerClasses", "createRoot"]


def of_the_engine(symbol):
    """Whether a mangled name names something of the engine's namespace, or a template made for one. Only this
    module is built from the engine's code, so no other module defines such a symbol."""
    return b"N6engine" in symbol


module, packed, digest = map(Path, sys.argv[1:])
code = link_within(module.read_bytes(), ENTRY_POINTS, of_the_engine)
packed.parent.mkdir(parents=True, exist_ok=True)
packed.write_bytes(zlib.compress(code, 9))
digest.write_text(hashlib.sha256(code).hexdigest())
