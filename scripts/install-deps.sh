#!/bin/sh
# Installs what building, running and testing ZUL need on Debian 12 (run as root).
set -eu
PACKAGES="cmake ninja-build g++ ccache lld pkg-config
qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools
qt6-l10n-tools qt6-translations-l10n libqt6sql6-sqlite
mount
libtinyxml-dev libqrencode-dev libxcb1-dev libssl-dev libsqlite3-dev libavcodec-dev libavformat-dev libswscale-dev libavutil-dev
zbar-tools ffmpeg sqlite3 xdg-utils xvfb xauth jwm openbox xcompmgr x11-apps x11-utils xdotool fonts-wqy-microhei clang-format clang libclang-rt-14-dev"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
fi
