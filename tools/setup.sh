# shellcheck shell=bash
# What ./run, ./check and .ci/run share. Progress goes to standard error, which leaves standard output to the game.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [EXTRA...]: installs those of packages.txt and EXTRA that are missing.
# shellcheck disable=SC2120
install_packages() {
    local wanted missing as_root=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/packages.txt")
    wanted+=("$@")
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see that the equivalents of packages.txt are installed." >&2
        return
    fi
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -Fxv -f <(installed_among "${wanted[@]}"))
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}" >&2
            echo "Install them as root with apt-get install, or install sudo, and start again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update >&2 || echo "Going on with the package lists that are there." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

installed_among() {
    dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null | sed -n 's/^installed //p'
}

# One compiler for each core, as far as there is a gigabyte of memory for it.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# build PRESET [TARGET...]
build() {
    local folder="$root/build/$1"
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1" >&2
    ninja -C "$folder" -j "$(job_count)" "${@:2}" >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    build "$1"
    (cd "$root" && ctest --preset "$1" --parallel "$(job_count)" "${@:2}")
}
