"""Has the linker's glue link a compiled side module in on a turn after the one that makes its instance.

The browser makes the instance, which is long on a slow phone, and the glue then links it in and runs its static
constructors, which is as long again: in the linker's glue both come in one task. Here the linking waits for
the next one.

    link_on_a_later_turn.py PROGRAM.js
"""

import sys
from pathlib import Path

AT_ONCE = (
    "if(binary instanceof WebAssembly.Module){var instance=new WebAssembly.Instance(binary,info);"
    "return Promise.resolve(postInstantiation(instance))}"
)
LATER = (
    "if(binary instanceof WebAssembly.Module){var instance=new WebAssembly.Instance(binary,info);"
    "return new Promise(function(resolve,reject){var turn=new MessageChannel;"
    "turn.port1.onmessage=function(){try{resolve(postInstantiation(instance))}catch(e){reject(e)}};"
    "turn.port2.postMessage(null)})}"
)

script = Path(sys.argv[1])
glue = script.read_text()
if glue.count(AT_ONCE) != 1:
    sys.exit(f"{script}: the linker's glue has changed its form; a side module would be linked in at once")
script.write_text(glue.replace(AT_ONCE, LATER))
