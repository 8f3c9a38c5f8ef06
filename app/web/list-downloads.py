"""Writes downloads.json: the byte size of each file the page fetches."""
import json
import os
import sys

site = sys.argv[1]
sizes = {name: os.path.getsize(os.path.join(site, name)) for name in sys.argv[2:]}
with open(os.path.join(site, "downloads.json"), "w", encoding="utf-8") as out:
    json.dump(sizes, out, indent=1, sort_keys=True)
