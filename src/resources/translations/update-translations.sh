#!/bin/sh
# Brings the translation files up to date with the sources: every message of
# the listed folders and forms is added to each file given (the three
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
    app fields plot areas functions encoder report wizard monitor \
    sensor/connectionwidget.cpp sensor/connectionwidget.h \
    sensor/serialconnectionwidget.cpp sensor/serialconnectionwidget.h sensor/serialconnectionwidget.ui \
    sensor/ethernetconnectionwidget.cpp sensor/ethernetconnectionwidget.h sensor/ethernetconnectionwidget.ui \
    sensor/operationprogress.cpp sensor/operationprogress.h sensor/operationprogress.ui \
    sensor/sensorinformation.cpp sensor/sensorinformation.h sensor/sensorinformation.ui \
    -ts "$ts"
done
