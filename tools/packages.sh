# Sourced by ./play and ./check: `need PACKAGE...` installs those Debian packages that are missing.

# compiles_with HEADER [FLAG...]
compiles_with() {
  echo "#include <$1>" | ${CXX:-c++} "${@:2}" -x c++ -E - &>/dev/null
}

# Looks for what a package gives and not for the package, so that other systems can pass too.
is_present() {
  case $1 in
    g++) compiles_with array ;;
    g++-multilib) compiles_with array -m16 ;;
    libgtest-dev) compiles_with gtest/gtest.h -std=c++20 ;;
    libgmock-dev) compiles_with gmock/gmock.h -std=c++20 ;;
    xvfb) command -v Xvfb >/dev/null ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

need() {
  local package missing=() as_root=()
  for package; do
    is_present "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "Please install these first (Debian's names): ${missing[*]}" >&2
    return 1
  fi
  echo "Installing Debian packages: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  {
    # One unreachable source should not stop an install that the others can serve.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -qq -y --no-install-recommends "${missing[@]}"
  } </dev/null >&2
}
