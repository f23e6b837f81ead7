#!/usr/bin/env python3
"""Checks the include structure of the game's sources.

- Each top-level folder includes only from the folders it stands on (LAYERS).
- Qt-free code (core/ and every rules/ folder) includes only Qt-free code.
- No two modules (a header with its source) include each other in a loop.

Prints every fault and exits 1 when there is one. Tests, benchmarks and tools
are left out: they may reach anything.

    tools/check-layers.py [SOURCE_DIR]
"""
import pathlib
import re
import sys

# What each folder may include besides itself, lowest layer first.
LAYERS = {
    "core": set(),
    "platform": {"core"},
    "assets": {"core"},
    "audio": {"core", "platform"},
    "save": {"core", "platform"},
    "colony": {"core", "platform", "assets"},
    "intro": {"core", "platform", "assets", "audio"},
    "start": {"core", "platform", "assets", "audio", "save", "intro"},
    "map": {"core", "platform", "assets", "audio", "colony"},
    "app": {"core", "platform", "assets", "audio", "save", "colony", "intro", "start", "map"},
}
LEFT_OUT = {"tests", "bench", "tools", "build", "packaging", "docs"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def qt_free(path: str) -> bool:
    parts = path.split("/")
    return parts[0] == "core" or "rules" in parts[:-1]


def module(path: str) -> str:
    return path.rsplit(".", 1)[0]


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    faults = []
    edges = {}
    for f in sorted(root.rglob("*")):
        if f.suffix not in (".h", ".cpp", ".inc") or not f.is_file():
            continue
        rel = f.relative_to(root).as_posix()
        top = rel.split("/")[0]
        if top in LEFT_OUT or top.startswith("build") or "/" not in rel:
            continue
        if top not in LAYERS:
            faults.append(f"{rel}: the folder {top}/ has no place among the layers")
            continue
        for inc in INCLUDE.findall(f.read_text(encoding="utf-8", errors="replace")):
            target = inc.split("/")[0]
            if target not in LAYERS:
                continue  # a header beside the file or from a library
            if target != top and target not in LAYERS[top]:
                faults.append(f"{rel}: includes {inc}, but {top}/ does not stand on {target}/")
            if qt_free(rel) and not qt_free(inc):
                faults.append(f"{rel}: Qt-free code includes {inc}, which is not")
            if module(inc) != module(rel):
                edges.setdefault(module(rel), set()).add(module(inc))

    # Loops between modules: a depth-first search that reports each loop once.
    state, stack, loops = {}, [], set()

    def visit(m):
        state[m] = "open"
        stack.append(m)
        for n in sorted(edges.get(m, ())):
            if state.get(n) == "open":
                loop = stack[stack.index(n):]
                first = loop.index(min(loop))
                loops.add(tuple(loop[first:] + loop[:first]))
            elif n not in state:
                visit(n)
        stack.pop()
        state[m] = "done"

    for m in sorted(edges):
        if m not in state:
            visit(m)
    for loop in sorted(loops):
        faults.append("include loop: " + " -> ".join(loop + (loop[0],)))

    for fault in faults:
        print(fault)
    if not faults:
        print(f"layers: {len(edges)} modules, no fault")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
