#!/usr/bin/env python3
"""The order of the core libraries holds: no #include of src/ goes from a lower
library to a higher one (or between two of one layer), and the graph of the
folders of src/ has no cycle (a core folder that is no library of its own
counts as part of its library). The layers are read from docs/architecture.md.
  include_order.py SOURCE_DIR"""
import os
import re
import sys

root = sys.argv[1]
src = os.path.join(root, "src")
# Where an include of each program's folder is looked for, in the order the build looks.
include_roots = {"core": ["core"], "book": ["", "core"], "gui": ["gui", "", "core"], "cli": ["cli", "core", ""]}


def read_layers():
    text = open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8").read()
    block = re.search(r"```layers\n(.*?)```", text, re.S)
    if not block:
        sys.exit("docs/architecture.md holds no ```layers block")
    layers = [line.split() for line in block.group(1).splitlines() if line.strip()]
    return {library: rank for rank, names in enumerate(layers) for library in names}


rank = read_layers()


def library_of(core_path):
    """The core library a path under src/core belongs to: its longest named folder."""
    parts = core_path.split("/")[:-1]
    for n in range(len(parts), 0, -1):
        if "/".join(parts[:n]) in rank:
            return "/".join(parts[:n])
    return None


def folder_of(path):
    if path.startswith("core/"):
        library = library_of(path[5:])
        return "core/" + library if library else os.path.dirname(path)
    return os.path.dirname(path)


faults = []
edges = {}
for program in include_roots:
    for folder, _, files in os.walk(os.path.join(src, program)):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            here = os.path.relpath(path, src)
            for number, line in enumerate(open(path, encoding="utf-8"), 1):
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if not m:
                    continue
                target = next((os.path.relpath(os.path.join(src, r, m.group(1)), src)
                               for r in include_roots[program] if os.path.isfile(os.path.join(src, r, m.group(1)))), None)
                if target is None:
                    continue
                edges.setdefault(folder_of(here), set()).add(folder_of(target))
                if program == "core":
                    if not target.startswith("core/"):
                        faults.append(f"{here}:{number}: the core includes {target}")
                        continue
                    a, b = library_of(here[5:]), library_of(target[5:])
                    if a is None:
                        faults.append(f"{here}: its folder is in no layer of docs/architecture.md")
                    elif a != b and (b is None or rank[b] >= rank[a]):
                        faults.append(f"{here}:{number}: {a} includes {target}, of {b}, not below it")
                elif program == "book" and target.split("/")[0] in ("gui", "cli"):
                    faults.append(f"{here}:{number}: the book includes {target}")

# A cycle of folders: a folder reached again on the path that left it.
state = {}


def visit(folder, path):
    state[folder] = "open"
    for nxt in sorted(edges.get(folder, ())):
        if nxt == folder:
            continue
        if state.get(nxt) == "open":
            faults.append("a cycle of folders: " + " -> ".join(path[path.index(nxt):] + [nxt]))
        elif nxt not in state:
            visit(nxt, path + [nxt])
    state[folder] = "done"


for folder in sorted(edges):
    if folder not in state:
        visit(folder, [folder])

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
