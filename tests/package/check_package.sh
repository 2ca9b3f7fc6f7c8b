#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks what it holds:
#   check_package.sh <cpack> <build folder> <version>
set -uo pipefail
cpack=$1
build=$2
version=$3
app_id=org.tavoro.Tavoro
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack did not make the package"
  exit 1
fi
deb="$work/out/tavoro_${version}_amd64.deb"
[ -f "$deb" ] || { ls "$work/out"; echo "FAIL: no $(basename "$deb")"; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tavoro ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6sql6-psql \
           libqt6printsupport6 qt6-qpa-plugins libsodium23 fonts-dejavu-core fonts-dejavu-extra \
           libqt6serialbus6 libqt6serialport6 libqt6network6; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
expected=(/usr/bin/tavoro
          /usr/share/applications/$app_id.desktop
          /usr/share/icons/hicolor/scalable/apps/$app_id.svg
          /usr/share/metainfo/$app_id.metainfo.xml
          /usr/share/man/man1/tavoro.1.gz
          /usr/share/doc/tavoro/copyright
          /usr/share/doc/tavoro/changelog.gz
          /usr/share/tavoro/translations/tavoro_de.qm
          /usr/share/tavoro/translations/tavoro_es.qm
          /usr/share/tavoro/translations/tavoro_fr.qm)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  grep -qx "$path" "$work/files" || fail "the package lacks $path"
done
# Nothing outside /usr, and no test programs or build leftovers.
grep -v '^/usr/' "$work/files" | grep -vx '/' && fail "files outside /usr"
grep -E 'test|killdriver|CMake' "$work/files" && fail "build leftovers in the package"

root="$work/root"
dpkg-deb --extract "$deb" "$root"
share="$root/usr/share"

desktop="$share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
grep -qx 'Exec=tavoro --home-folder' "$desktop" || fail "the entry does not start tavoro --home-folder"
grep -qx "Icon=$app_id" "$desktop" || fail "the entry's icon is not $app_id"

appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" \
  || fail "appstreamcli refuses the metadata"
grep -q "<release version=\"$version\"" "$share/metainfo/$app_id.metainfo.xml" \
  || fail "the metadata does not name release $version"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in "${sizes[@]}"; do
  png="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$png" ] || continue
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" \
                                                 $5*16777216+$6*65536+$7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the SVG icon is no SVG"

warnings=$(zcat "$share/man/man1/tavoro.1.gz" | groff -man -ww -z -Tutf8 2>&1)
[ -z "$warnings" ] || fail "the man page has warnings: $warnings"
page=$(zcat "$share/man/man1/tavoro.1.gz" | groff -man -Tutf8 2>/dev/null | sed 's/.\x08//g')
for word in --home-folder --help --version tavoro.mdb; do
  grep -q -- "$word" <<<"$page" || fail "the man page does not mention $word"
done

copyright="$share/doc/tavoro/copyright"
grep -q '^License: GPL-3.0-or-later' "$copyright" \
  && grep -q '/usr/share/common-licenses/GPL-3' "$copyright" \
  || fail "the copyright file does not name the licence and where its text is"
for word in TAVORO_SERVER TAVORO_WORKSTATION tavoro.ini libqt6sql6-psql; do
  grep -q -- "$word" <<<"$page" || fail "the man page does not mention $word"
done

# Debian's own checks: no error and no warning (pedantic notes may stay).
if command -v lintian >/dev/null; then
  lintian --pedantic --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1
  if grep -Eq '^[EW]: ' "$work/lintian.log"; then
    fail "lintian: $(grep -E '^[EW]: ' "$work/lintian.log")"
  fi
else
  fail "lintian is not installed (build.sh test installs it)"
fi

# The packaged program answers on a terminal with no display to open a window on.
binary="$root/usr/bin/tavoro"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" --version 2>&1)
[ $? -eq 0 ] && [ "$out" = "tavoro $version" ] || fail "tavoro --version said '$out'"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" --help 2>&1)
[ $? -eq 0 ] && grep -q -- '--home-folder' <<<"$out" || fail "tavoro --help said '$out'"

out=$(QT_QPA_PLATFORM=offscreen "$binary" --bogus 2>&1)
status=$?
[ $status -eq 2 ] && grep -q "unknown option '--bogus'" <<<"$out" \
  || fail "tavoro --bogus ended with $status and said '$out'"

# As the menu entry starts it: the hall's folder is made in the home folder and the first
# start waits there for its answers, with nothing created yet.
home="$work/home"
mkdir -p "$home" "$work/elsewhere"
(cd "$work/elsewhere" && HOME="$home" QT_QPA_PLATFORM=offscreen exec "$binary" --home-folder \
   >/dev/null 2>&1) &
pid=$!
for _ in $(seq 100); do
  [ -d "$home/Tavoro" ] && break
  sleep 0.1
done
sleep 0.5
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ -d "$home/Tavoro" ] || fail "tavoro --home-folder did not make ~/Tavoro"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "tavoro --home-folder wrote into the working folder"
[ -z "$(ls -A "$home/Tavoro" 2>/dev/null)" ] || fail "the first start created files unasked"

[ "$failures" -eq 0 ] && echo "tavoro_${version}_amd64.deb: all checks passed"
exit $((failures > 0))
