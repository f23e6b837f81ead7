#!/usr/bin/env python3
"""Checks the include structure of the game's sources.

- Each top-level folder includes only from the folders it stands on (LAYERS).
- Qt-free code (core/ and every rules/ folder) includes only Qt-free code.
- No two modules (a header with its source) depend on each other in a loop.
  A module depends on another when it includes the other's header, or when
  it forward-declares (or befriends) a class the other's header defines: a
  pointer to a class reaches back as surely as its header does.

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
# Namespace-level class declarations start at the line's beginning (the
# sources do not indent inside a namespace); an indented one is a member.
TEMPLATE = r'(?:template\s*<[^;{]*>\s*)?'
DEFINITION = re.compile(r'^' + TEMPLATE + r'(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{', re.M)
FORWARD = re.compile(r'^' + TEMPLATE + r'(?:class|struct)\s+(\w+)\s*;'
                     r'|^[ \t]*friend\s+(?:class\s+|struct\s+)?(?:\w+::)*(\w+)\s*;', re.M)


def qt_free(path: str) -> bool:
    parts = path.split("/")
    return parts[0] == "core" or "rules" in parts[:-1]


def module(path: str) -> str:
    return path.rsplit(".", 1)[0]


def find_faults(files: dict) -> tuple:
    """The faults of `files` (path below the source folder: text) and how
    many modules depend on another."""
    faults = []
    edges = {}  # module: {module it depends on: why, when not by an include}
    # The module whose header defines each class; a name defined in more than
    # one module could be either and is left out.
    owners = {}
    for rel, text in files.items():
        if rel.endswith(".h"):
            for name in DEFINITION.findall(text):
                owners.setdefault(name, set()).add(module(rel))
    for rel, text in sorted(files.items()):
        top = rel.split("/")[0]
        if top not in LAYERS:
            faults.append(f"{rel}: the folder {top}/ has no place among the layers")
            continue
        for inc in INCLUDE.findall(text):
            target = inc.split("/")[0]
            if target not in LAYERS:
                continue  # a header beside the file or from a library
            if target != top and target not in LAYERS[top]:
                faults.append(f"{rel}: includes {inc}, but {top}/ does not stand on {target}/")
            if qt_free(rel) and not qt_free(inc):
                faults.append(f"{rel}: Qt-free code includes {inc}, which is not")
            if module(inc) != module(rel):
                edges.setdefault(module(rel), {})[module(inc)] = None
        for declared in FORWARD.findall(text):
            name = declared[0] or declared[1]
            found = owners.get(name, set())
            if len(found) == 1 and module(rel) not in found:
                edges.setdefault(module(rel), {}).setdefault(next(iter(found)), f"{rel} declares {name}")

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
        steps = zip(loop, loop[1:] + loop[:1])
        why = [edges[a][b] for a, b in steps if edges[a][b]]
        faults.append("module loop: " + " -> ".join(loop + (loop[0],)) + "".join(f" ({w})" for w in why))
    return faults, len(edges)


# The loop check on small made-up sources, run before every check of the tree
# so that a check which stopped seeing loops does not pass for a clean tree.
MIXER_H = "audio/engine/GameMixer.h"
SYNTH_H, SYNTH_CPP = "audio/engine/SynthAudio.h", "audio/engine/SynthAudio.cpp"
SYNTH_USES_MIXER = {
    SYNTH_H: "namespace sv {\nclass SynthAudio : public Base {\n    struct Engine;\n};\n}\n",
    SYNTH_CPP: '#include "audio/engine/SynthAudio.h"\n#include "audio/engine/GameMixer.h"\n',
}
CLIP = '#include "audio/engine/GameMixer.h"\nstruct Clip {};\n'
SELF_CHECKS = [
    ("one direction", {MIXER_H: "class GameMixer {\n};\n"}, []),
    ("include back from a source",
     {MIXER_H: "class GameMixer {};\n", "audio/engine/GameMixer.cpp": '#include "audio/engine/SynthAudio.h"\n'},
     ["module loop: audio/engine/GameMixer -> audio/engine/SynthAudio -> audio/engine/GameMixer"]),
    ("forward declaration back",
     {MIXER_H: "namespace sv {\n\nclass SynthAudio;\n\nclass GameMixer {};\n}\n"},
     ["module loop: audio/engine/GameMixer -> audio/engine/SynthAudio -> audio/engine/GameMixer"
      f" ({MIXER_H} declares SynthAudio)"]),
    ("friend back",
     {MIXER_H: "class GameMixer {\n    friend class sv::SynthAudio;\n};\n"},
     ["module loop: audio/engine/GameMixer -> audio/engine/SynthAudio -> audio/engine/GameMixer"
      f" ({MIXER_H} declares SynthAudio)"]),
    # A member's declaration, a library's class and a name two modules define
    # say nothing about which module is meant.
    ("declarations that name no module",
     {MIXER_H: "class QTimer;\nclass Clip;\nclass GameMixer {\n    struct SynthAudio;\n};\n",
      "audio/engine/Clip.h": CLIP, "audio/Clip.h": CLIP},
     []),
]


def self_check() -> list:
    wrong = []
    for what, files, expected in SELF_CHECKS:
        found, _ = find_faults({**SYNTH_USES_MIXER, **files})
        if found != expected:
            wrong.append(f"check-layers itself, {what}: found {found}, expected {expected}")
    return wrong


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    files = {}
    for f in sorted(root.rglob("*")):
        if f.suffix not in (".h", ".cpp", ".inc") or not f.is_file():
            continue
        rel = f.relative_to(root).as_posix()
        top = rel.split("/")[0]
        if top in LEFT_OUT or top.startswith("build") or "/" not in rel:
            continue
        files[rel] = f.read_text(encoding="utf-8", errors="replace")
    faults = self_check()
    tree_faults, modules = find_faults(files)
    faults += tree_faults
    for fault in faults:
        print(fault)
    if not faults:
        print(f"layers: {modules} modules, no fault")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
