# Sourced by ./play, ./check and ./bench: installs the packages that are missing, and builds.

game_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libglx-mesa0 libgl1-mesa-dri
    libbullet-dev libglm-dev libfreetype-dev libharfbuzz-dev libutf8proc-dev fonts-play fonts-noto-cjk
    libpugixml-dev nlohmann-json3-dev libfmt-dev libcli11-dev libstb-dev libvorbis-dev libkissfft-dev
    libimgui-dev libgtest-dev libgmock-dev
)

install_missing() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Vantoro needs its equivalents of these Debian 12 packages:" >&2
        printf '    %s\n' "$@" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *" installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    [[ -f $root/build/build.ninja ]] || cmake -S "$root" -B "$root/build" -G Ninja
    cmake --build "$root/build" --target "$@"
}
