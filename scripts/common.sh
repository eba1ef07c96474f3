# Shared by `run`, `test`, `bench/run` and `.ci/run`.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages of the named sections of packages.txt.
packages_of() {
  awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
                        on && /^[^#]/' "$root/scripts/packages.txt"
}

is_installed() { [ "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }

# Installs what is missing of the named sections.
install_packages() {
  local package missing=() as_root=()
  for package in $(packages_of "$@"); do
    is_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. Resonel needs the equivalents of these Debian packages:" >&2
    echo "  ${missing[*]}" >&2
    echo "With them installed: cmake --preset release && cmake --build build" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET]
build() {
  [ -f "$root/$2/build.ninja" ] || cmake -S "$root" --preset "$1" ${CI:+-DRESONEL_WERROR=ON} >&2
  cmake --build "$root/$2" --target "${3:-all}" >&2
}

# run_tests FOLDER [CTEST ARGUMENTS]
run_tests() {
  ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
