"""Drops the linker's JavaScript wrappers of the program's C++ functions from its glue script.

The linker's glue declares a wrapper for each export that a side module needs, under its C++ name, and these
make up most of the script. Nothing calls them: the page's linker hands a side module the program's own
exports. Without them the script is a sixth of its size, which a slow phone runs that much sooner.

    trim_glue.py PROGRAM.js
"""

import re
import sys
from pathlib import Path

WRAPPER = re.compile(
    r'var (__Z\w+)=Module\["\1"\]=function\(\)\{return\(\1=Module\["\1"\]=Module\["asm"\]\["_Z\w+"\]\)'
    r"\.apply\(null,arguments\)\};"
)

script = Path(sys.argv[1])
glue = script.read_text()
trimmed, count = WRAPPER.subn("", glue)
if count == 0 and "function(){return(__Z" in glue:
    sys.exit(f"{script}: the linker's wrappers have changed their form; none was dropped")
names = set(WRAPPER.findall(glue))
left = [name for name in names if re.search(rf"\b{name}\b", trimmed)]
if left:
    sys.exit(f"{script}: {left[0]} is used elsewhere in the script, so its wrapper cannot go")
script.write_text(trimmed)
