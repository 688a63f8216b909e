# What ./play, ./test and .ci/run have in common. Sourced from the project's root.

say() { printf '== %s\n' "$*"; }

# Installs whichever packages of the named groups of packages.txt are missing.
install_packages() {
  local group package missing=() as_root=()
  for group in "$@"; do
    for package in $(sed -n "/^\[$group\]/,/^\$/{/^\[/!p}" packages.txt); do
      dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
        missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TESTS [TARGET]: TESTS is ON or OFF.
build() {
  say "Building ($1). The first time, drawing the pictures and playing the music take a few minutes."
  cmake --preset "$1" -DBUILD_TESTING="$2" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" ${3:+--target "$3"}
}
