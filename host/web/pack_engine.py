"""Packs the engine module for serving, its calls to its own functions made direct, and notes the digest that the
application will hold it to.

    pack_engine.py MODULE.wasm PACKED.dat DIGEST.txt
"""

import hashlib
import sys
import zlib
from pathlib import Path

from own_calls import bind_own_calls

module, packed, digest = map(Path, sys.argv[1:])
code = bind_own_calls(module.read_bytes())
packed.parent.mkdir(parents=True, exist_ok=True)
packed.write_bytes(zlib.compress(code, 9))
digest.write_text(hashlib.sha256(code).hexdigest())
