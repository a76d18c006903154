# Shared by ./play, ./check and .ci/run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local packages missing=() as_root=()
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/packages.txt")

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Please see to it that the equivalents of these are installed:" "${packages[@]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing:" "${missing[@]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() {
    [ -f "$root/build/$1/build.ninja" ] || (cd "$root" && cmake --preset "$1" --log-level=WARNING >&2)
    cmake --build "$root/build/$1" --parallel "$(nproc)" --target "${2:-all}" >&2
}

# run_tests PRESET [CTEST OPTIONS]
run_tests() {
    ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --timeout 1500 --output-on-failure --no-tests=error "${@:2}"
}

# The cross compiler, the emulator and an arm64 build of each library of packages.txt, at the version of the native one:
# the two builds of a library share their headers and must match. Run after install_packages.
install_arm64_packages() {
    command -v apt-get >/dev/null || { echo "The arm64 build needs Debian's multiarch packages." >&2; return 1; }
    local as_root=() package version arch installed wanted=() missing=() native
    native=$(dpkg --print-architecture)
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    dpkg --print-foreign-architectures | grep -qx arm64 || "${as_root[@]}" dpkg --add-architecture arm64

    wanted=(g++-aarch64-linux-gnu qemu-user)
    # The libraries, and the test frameworks that the tests link.
    for package in $(sed -n '/^# Libraries/,/^$/p' "$root/packages.txt" | grep -v '^#') libgtest-dev libgmock-dev; do
        read -r arch version < <(dpkg-query -W -f '${Architecture} ${Version}\n' "$package" | grep -E "^($native|all) ")
        [ "$arch" = all ] || wanted+=("$package:arm64=$version")
    done
    for package in "${wanted[@]}"; do
        installed=$(dpkg-query -W -f '${Status} ${Version}' "${package%%=*}" 2>/dev/null) || true
        [[ $installed == "install ok installed "* && ($package != *=* || ${installed##* } == "${package#*=}") ]] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing:" "${missing[@]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
