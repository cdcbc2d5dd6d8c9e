#!/usr/bin/env bash
# Sets up Brenlow-PC on a Debian 12 machine: installs the missing packages, builds, then either
# starts the program ("run", the default) or runs the whole test suite ("test").
set -euo pipefail
cd "$(dirname "$0")"
mode="${1:-run}"
build="${BRENLOW_BUILD:-build}"

paquets=(build-essential cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
         firebird3.0-server-core firebird3.0-utils libfbclient2 firebird-dev libusb-dev
         qt6-translations-l10n xvfb xauth)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if ((${#manquants[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  # sudo drops the caller's environment: the variable goes through env.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${manquants[@]}"
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

case "$mode" in
  run) exec "$build/brenlow-pc" "${@:2}" ;;
  test) cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
