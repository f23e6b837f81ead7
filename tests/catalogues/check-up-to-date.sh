#!/usr/bin/env bash
# The catalogues hold every text of the sources: lupdate reads the sources
# into copies of them, and the copies must still pass the catalogue tests
# (a text new in the sources comes in unfinished).
#   check-up-to-date.sh LUPDATE SOURCE_LIST CATALOGUE_TESTS SOURCE_DIR -- LUPDATE_OPTIONS...
set -euo pipefail
lupdate=$1 list=$2 tests=$3 src=$4
shift 5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src"/translations/starvault_*.ts "$work"/
(cd "$src" && "$lupdate" "$@" "@$list" -ts "$work"/starvault_*.ts)
STARVAULT_CATALOGUES=$work "$tests"
