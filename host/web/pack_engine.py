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
ENTRY_POINTS = ["createRoot"]

module, packed, digest = map(Path, sys.argv[1:])
code = link_within(module.read_bytes(), ENTRY_POINTS)
packed.parent.mkdir(parents=True, exist_ok=True)
packed.write_bytes(zlib.compress(code, 9))
digest.write_text(hashlib.sha256(code).hexdigest())
