#!/bin/bash
# The leftover check on a tree made for it: clean, it passes; with a file of
# each leftover kind planted, it fails and names every one, and it never
# looks into .git or a build folder.
#   check-tree-finds-leftovers.sh PYTHON CHECK_TREE_PY
set -u
python=$1
check=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$tree/map/rules" "$tree/docs" "$tree/.git/refs" "$tree/build-asan/map"
touch "$tree/map/MapWindow.cpp" "$tree/map/rules/Galaxy.cpp" "$tree/docs/notes.md"
# Left out wherever they are.
touch "$tree/.git/ORIG_HEAD.orig" "$tree/.git/refs/x~" "$tree/build-asan/map/MapWindow.cpp.orig"

out=$("$python" "$check" "$tree") || fail "a clean tree was refused: $out"

planted=(map/MapWindow.cpp.orig map/MapWindow.cpp.rej map/MapWindow.cpp.resolved map/rules/Galaxy.cpp~
         map/rules/.#Galaxy.cpp map/rules/.Galaxy.cpp.swp docs/notes.md.bak)
for f in "${planted[@]}"; do touch "$tree/$f"; done
out=$("$python" "$check" "$tree")
rc=$?
echo "$out"
[ "$rc" -eq 1 ] || fail "exit status $rc with ${#planted[@]} leftovers planted"
for f in "${planted[@]}"; do
    grep -qF "$f: a merge leftover" <<<"$out" || fail "$f not named"
done
[ "$(grep -c ': a merge leftover' <<<"$out")" -eq "${#planted[@]}" ] || fail "more named than planted"
echo "every planted leftover named"
