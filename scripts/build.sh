# shellcheck shell=bash
# What ./play, ./check and .ci/run share. Source it; it changes no working folder.

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

fail() {
    echo "$*" >&2
    exit 1
}

# Installs whatever is missing of packages.txt and of the packages given.
install_packages() {
    local wanted package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the likes of $root/scripts/packages.txt are installed." >&2
        return
    fi
    mapfile -t wanted < <(grep -E '^[a-z]' "$root/scripts/packages.txt")
    for package in "${wanted[@]}" "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) =~ [ih]i ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    # One broken source should not stop packages that come from another.
    "${as_root[@]}" apt-get update -q || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" ||
        fail "Could not install: ${missing[*]}"
}

# One job to a core, as far as memory allows: a compiler can take a gigabyte.
job_count() {
    local cores gigabytes limit
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit >> 30 < gigabytes)); then
        gigabytes=$((limit >> 30))
    fi
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# build PRESET [TARGET]
build() (
    local preset=$1 target=${2:-all} folder=$root/build fresh=()
    [[ $preset == release ]] || folder+=/$preset
    cd "$root" || exit
    # CMake refuses a build folder that has been moved or copied.
    grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt" || fresh=(--fresh)
    if ((${#fresh[@]})) || [[ ! -f $folder/build.ninja ]]; then
        echo "Building Goldwall. The first time takes some minutes."
        cmake --preset "$preset" "${fresh[@]}" --log-level=WARNING || exit
    fi
    cmake --build --preset "$preset" --target "$target" --parallel "$(job_count)"
)

# run_tests PRESET [CTEST OPTION...]
run_tests() (
    cd "$root" || exit
    ctest --preset "$1" --parallel "$(job_count)" --no-tests=error "${@:2}"
)
