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
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if ((${#manquants[@]})); then
  $sudo apt-get update
  # sudo drops the caller's environment: the variable goes through env.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${manquants[@]}"
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# "run" builds what the program needs: itself, the tools and targets that make its database files,
# the include check of the layers, and the panel simulator; "test" builds everything.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, says how many jobs at once.
cibles=()
[ "$mode" = run ] && cibles=(--target brenlow-pc base-programme couches simulateur-centrale)
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${cibles[@]}"

# Access to the panel for the user who starts the program: the udev rule that opens the panel's
# USB interface to them, and the group that owns the serial ports.
acces_centrale() {
  local regle=tools/udev/60-brenlow.rules cible=/etc/udev/rules.d/60-brenlow.rules
  if ! cmp -s "$regle" "$cible"; then
    if $sudo install -D -m 644 "$regle" "$cible"; then
      # Where udev does not run (a container) the rule simply waits for it.
      if [ -S /run/udev/control ] && command -v udevadm >/dev/null; then
        $sudo udevadm control --reload-rules || true
        $sudo udevadm trigger --subsystem-match=usb || true
      fi
    else
      echo "warning: $cible not installed: a USB panel will be refused" >&2
    fi
  fi
  [ "$(id -u)" -eq 0 ] && return
  local groupe=dialout compte  # the group of the serial devices on Debian
  compte="$(id -un)"
  if [[ " $(id -nG "$compte") " != *" $groupe "* ]]; then
    echo "To open the serial ports, join the group $groupe, then log out and in again:"
    echo "    sudo usermod -aG $groupe $compte"
  elif [[ " $(id -nG) " != *" $groupe "* ]]; then
    echo "Your account is in the group $groupe, but not this session: log out and in again."
  fi
}

case "$mode" in
  run) acces_centrale; exec "$build/brenlow-pc" "${@:2}" ;;
  test) cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
