#!/usr/bin/env python3
"""Checks the source tree for files left over from a merge or an editor.

A merge leaves *.orig, *.rej and *.resolved copies beside the files it
touched; editors leave backups (*~, *.bak), lock files (.#name) and swap files
(*.swp). Such a copy is easily committed by mistake and then kept up to date
by nobody. Prints every one found, by its path, and exits 1 when there is one.

Walks the folders themselves, so it works without git too; .git and the
build folders (build*/) are left out.

    tools/check-tree.py [SOURCE_DIR]
"""
import fnmatch
import os
import pathlib
import sys

LEFTOVERS = ["*.orig", "*.rej", "*.resolved", "*~", ".#*", "*.swp", "*.bak"]


def skipped(folder: str) -> bool:
    return folder == ".git" or folder.startswith("build")


def leftovers(root: pathlib.Path) -> list[str]:
    found = []
    for here, folders, files in os.walk(root):
        folders[:] = sorted(f for f in folders if not skipped(f))
        for name in sorted(files):
            if any(fnmatch.fnmatchcase(name, pattern) for pattern in LEFTOVERS):
                found.append((pathlib.Path(here) / name).relative_to(root).as_posix())
    return found


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    if not root.is_dir():
        print(f"{root}: no such folder", file=sys.stderr)
        return 2
    found = leftovers(root)
    for path in found:
        print(f"{path}: a merge leftover or editor backup; delete it (or rename it if it is meant to stay)")
    if found:
        print(f"{len(found)} leftover file(s) in {root}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
