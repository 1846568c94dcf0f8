# Shared by ./play and ./check, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever scripts/packages.txt lists and the system lacks.
install_packages() {
    local package missing=() sudo=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...], by default the preset's own targets
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" ${2+--target} "${@:2}"
)

# Runs clang-format, with the given options, over every source file.
format() (
    cd "$root"
    find src tests tools benchmarks fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -n 32 -P "$(nproc)" clang-format "$@"
)
