#!/usr/bin/env bash
# ./build.sh run   - install what is missing, build, and start tavoro in the current folder
# ./build.sh test  - install what is missing, build, and run the whole test suite
# ./build.sh package - install what is missing, build, and make build/tavoro_<version>_amd64.deb
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mode="${1:-run}"
case "$mode" in
  run|test|package) ;;
  *) echo "usage: $0 run|test|package" >&2; exit 2 ;;
esac

# What building and running need (run, package and test install these): the compiler, Qt and its
# SQLite and PostgreSQL drivers, SQLite itself (the backups), Qt's translation tools and its own
# translations (the German, Spanish and French texts and standard buttons), libsodium, the faces
# the printed reports use, and Qt's serial port and Modbus modules the light controllers, the
# counter's serial printers and the customer display are driven through.
build_packages=(cmake g++ make pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev libpq-dev libsodium-dev
                fonts-dejavu-core fonts-dejavu-extra qt6-serialbus-dev qt6-serialport-dev)
# What making the Debian package needs (package and test).
package_packages=(librsvg2-bin dpkg-dev desktop-file-utils appstream groff-base file)
# What only the tests need: GoogleTest, PDF reading, lintian, the PostgreSQL server for the
# throw-away clusters (run and package never install a database server), and openssl for the
# certificate of the one reached over TLS.
test_packages=(libgtest-dev libgmock-dev poppler-utils lintian postgresql openssl)
case "$mode" in
  run) packages=("${build_packages[@]}") ;;
  package) packages=("${build_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${build_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Only the tests build the test programs (GoogleTest is installed for them alone).
testing=OFF
[ "$mode" = test ] && testing=ON
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$testing" >/dev/null
jobs="${TAVORO_JOBS:-$(nproc)}"  # parallel builds and tests; nproc unless set
cmake --build "$here/build" -j"$jobs"

case "$mode" in
  run)
    exec "$here/build/tavoro"
    ;;
  test)
    export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
    # The tests of the shared-server mode run against a throw-away cluster started here
    # (unless TAVORO_TEST_SERVER already names one) and stopped at the end, pass or fail.
    if [ -z "${TAVORO_TEST_SERVER:-}" ]; then
      cluster="$(mktemp -d "${TMPDIR:-/tmp}/tavoro-pg.XXXXXX")"
      trap '"$here/tests/server/testcluster.sh" stop "$cluster"' EXIT
      trap 'exit 130' INT TERM
      TAVORO_TEST_SERVER="$("$here/tests/server/testcluster.sh" start "$cluster")"
      export TAVORO_TEST_SERVER
    fi
    cd "$here/build"
    ctest --output-on-failure -j"$jobs" --timeout 300
    ;;
  package)
    cd "$here/build"
    cpack -G DEB
    ;;
esac
