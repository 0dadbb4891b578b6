# Shared by ./run and ./check, which source it from the root of the repository.

# Installs the packages of tools/packages.txt that this machine lacks.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' tools/packages.txt); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: brings the targets (all by default) up to date in build/PRESET.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    ninja -C "build/$preset" "$@" >&2
}
