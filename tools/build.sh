# Shared by ./run and ./test, which set $root to the checkout.

install_packages() {
    local package missing=()
    for package in $(grep -v '^#' "$root/tools/packages.txt"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        as_root=(sudo)
        if ! command -v sudo >/dev/null || ! sudo -v; then
            echo "Some packages are missing. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build release|sanitize TARGET: builds into build/release or build/sanitize, with progress on standard error.
build() {
    local folder=$root/build/$1 options=(-DCMAKE_CXX_FLAGS='-O2 -g1')
    [[ $1 == sanitize ]] && options=(-DCMAKE_CXX_FLAGS='-Og -g1' -DBRINDLE_SANITIZE=ON)

    install_packages
    [[ -f $folder/build.ninja ]] || cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "${options[@]}" >&2
    cmake --build "$folder" --target "$2" >&2
}
