# Shared by the commands in the project's root: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -vE '^(#|$)' "$root/packages.txt")
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job for each core, but no more than the memory can hold at half a gigabyte each. JOBS overrides it.
job_count() {
    local cores by_memory
    cores=$(nproc)
    by_memory=$(awk '/MemAvailable/ { print int($2 / 524288) + 1 }' /proc/meminfo)
    echo "${JOBS:-$((cores < by_memory ? cores : by_memory))}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$preset" --parallel "$(job_count)" --target "${@:-all}")
}
