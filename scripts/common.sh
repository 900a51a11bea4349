# shellcheck shell=sh
# What several scripts need, worked out here once; sourced by them from the repository's root.

# The archives' version: the newest changelog entry's, which is project()'s in CMakeLists.txt
# once released, and that with ~dev while UNRELEASED (cmake/CheckVersion.cmake holds them to it).
vorango_version() {
    dpkg-parsechangelog -l data/changelog -S Version
}

# Every file of an archive is dated by the newest changelog entry, as Debian's tools do, unless
# SOURCE_DATE_EPOCH says otherwise; exported for CPack and the packers.
vorango_epoch() {
    SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l data/changelog -S Timestamp)}
    export SOURCE_DATE_EPOCH
}

# The Debian mirror that this machine's apt uses; empty where it has none.
vorango_mirror() {
    # shellcheck disable=SC2016 # apt's own field
    apt-get indextargets --format '$(REPO_URI)' 2>/dev/null | grep -m 1 '/debian/$'
}

# The mirror for a release's roots: VORANGO_MIRROR_<SUITE> where it is set, else this machine's.
# A release that leaves Debian's mirrors is served by Debian's archive of old releases, which
# VORANGO_MIRROR_BULLSEYE then names for Debian 11's roots (docs/packaging.md).
vorango_suite_mirror() { # suite
    eval "vorango_given=\${VORANGO_MIRROR_$(echo "$1" | tr '[:lower:]' '[:upper:]'):-}"
    # shellcheck disable=SC2154
    if [ -n "$vorango_given" ]; then echo "$vorango_given"; else vorango_mirror; fi
}

# The cores that this process may use, as taskset gives them, a line each.
vorango_cores() {
    for vorango_range in $(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status |
        tr , ' '); do
        seq "${vorango_range%-*}" "${vorango_range#*-}"
    done
}

# The files that a Debian source package's .dsc names: its tarballs, beside it.
vorango_dsc_files() { # .dsc
    sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* \(.*\)/\1/p' "$1"
}

# Where the static libraries and the portable game's Debian 11 root are kept between runs.
# shellcheck disable=SC2034 # read by the scripts that source this one
vorango_cache=${VORANGO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vorango}
# Where scripts/matrix keeps its base roots and the test roots that passed.
# shellcheck disable=SC2034
vorango_roots=${VORANGO_ROOTS:-/var/cache/vorango-roots}

# The stanzas of packaging/platforms, the archives and the CI targets. With KIND alone (Archive
# or Target), the names of its stanzas in order; with NAME and FIELD, that stanza's field, a
# line for each of its lines, and nothing where it has none; fails where no stanza has NAME.
vorango_table() { # KIND [NAME FIELD]
    awk -v kind="$1" -v name="${2:-}" -v field="${3:-}" '
        /^#/ { next }
        /^[[:space:]]*$/ { stanza = ""; first = 1; key = ""; next }
        /^[[:space:]]/ { if (stanza == name && key == field) { sub(/^[[:space:]]+/, ""); print } next }
        {
            key = substr($0, 1, index($0, ":") - 1)
            value = substr($0, index($0, ":") + 1)
            sub(/^[[:space:]]+/, "", value)
            if (first) {
                first = 0
                stanza = key == kind ? value : ""
                if (stanza != "" && name == "") print value
                if (stanza != "" && stanza == name) found = 1
            }
            if (name != "" && stanza == name && key == field && value != "") print value
        }
        BEGIN { first = 1 }
        END { if (name != "" && !found) exit 1 }' packaging/platforms
}
