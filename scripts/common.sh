# What ./run and ./test share. Both source it from the top of the repository.

set -euo pipefail

say() { printf '\n== %s\n' "$*" >&2; }
fail() { printf '%s\n' "$*" >&2; exit 1; }
have() { command -v "$1" >/dev/null; }

# Prints the comment at the head of the calling script, and exits with the given status.
usage() {
    sed -n '2,/^$/s/^# \?//p' "${0##*/}" >&$(($1 ? 2 : 1))
    exit "$1"
}

# packages <list>: the names under that heading of scripts/packages.txt.
packages() {
    awk -v wanted="[$1]" '/^\[/ { list = $0; next } list == wanted && /^[^#]/' scripts/packages.txt
}

# ensure <package>...: installs those that are missing.
ensure() {
    if ! have dpkg-query || ! have apt-get; then
        say "This is not Debian, so nothing is installed. If a step fails, install your system's equivalents of:"
        echo "$*" | fold -s >&2
        return
    fi

    local missing as_root=()
    missing=$(comm -23 <(printf '%s\n' "$@" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u) | xargs)
    [[ $missing ]] || return 0

    local advice="Ask an administrator to run: apt-get install $missing"
    if ((EUID != 0)); then
        have sudo || fail "Some packages are missing. $advice"
        as_root=(sudo)
    fi
    say "Installing $missing"
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    # One unreachable source need not matter: what counts is whether the packages can be had.
    "${apt[@]}" update || true
    "${apt[@]}" install -y --no-install-recommends $missing || fail "The packages could not be installed. $advice"
}

# build <preset> [<target>...]
build() {
    local preset=$1
    shift
    say "Building the $preset preset${*:+: $*}"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
