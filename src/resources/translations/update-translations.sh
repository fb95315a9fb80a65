#!/bin/sh
# Brings the translation files up to date with the sources: every message of
# every source folder and form is added to each file given (the three
# zonewright_*.ts beside this script by default), new ones unfinished.
# LUPDATE names the tool when it is not on the path.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
if [ "$#" -eq 0 ]; then
  set -- "$here/zonewright_en.ts" "$here/zonewright_ja.ts" "$here/zonewright_zh.ts"
fi
cd "$src"
for ts in "$@"; do
  "${LUPDATE:-lupdate}" -silent -locations none -no-obsolete \
    app areas encoder fields files functions link model monitor plot report sensor wizard \
    -ts "$ts"
done
