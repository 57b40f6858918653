"""Prints what a browser downloads up to the main menu, gzipped, and fails when that misses the target.

    download_size.py SITE_FOLDER

Start-up fetches all of the site but a few lines of settings, so the whole folder is counted.
"""

import gzip
import sys
from pathlib import Path

TARGET = 1_800_000

site = Path(sys.argv[1])
sizes = {path: len(gzip.compress(path.read_bytes())) for path in site.rglob("*") if path.is_file()}
for path in sorted(sizes, key=sizes.get, reverse=True)[:3]:
    print(f"  {path.relative_to(site)}: {sizes[path] / 1e6:.2f} MB")
total = sum(sizes.values())
print(f"Download up to the main menu: {total / 1e6:.2f} MB gzipped (target: at most {TARGET / 1e6:.1f} MB)")
sys.exit(not 0 < total <= TARGET)
