"""Merges JSON objects of options, later ones winning, and hands them to the program.

    options.py page FILE JSON...       writes them where the pages read them
    options.py window PROGRAM JSON...  becomes the windowed program, with them as its flags
"""

import json
import os
import re
import sys

mode, target, *sources = sys.argv[1:]
options = {name: value for source in sources for name, value in json.loads(source).items()}

if mode == "page":
    with open(target, "w", encoding="utf-8") as file:
        json.dump(options, file, indent=4)
else:
    # A command line can be read by every user of the machine.
    if secret := options.pop("streamingClientSecret", None):
        os.environ["GLIMMORA_STREAMING_CLIENT_SECRET"] = secret
    flags = [f"--{re.sub('(?=[A-Z])', '-', name).lower()}={value}" for name, value in options.items() if value]
    os.execv(target, [target, *flags])
