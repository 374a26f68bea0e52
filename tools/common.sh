# Shared by ./run and ./test: install what is missing, then configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZORV_BUILD_DIR:-$ROOT/build}"
PROGRAM_DIR="${ZORV_PROGRAM_DIR:-$ROOT/program}"

# Real Debian package names only: a virtual name (one that another package merely
# provides) is never listed as installed, so the check would ask for it forever.
PACKAGES=(g++ cmake ninja-build ccache pkg-config qt6-base-dev qt6-serialport-dev
          qt6-translations-l10n libgtest-dev libgmock-dev libeigen3-dev fonts-ipafont-gothic
          python3-ezdxf libgeographiclib-dev xvfb openbox x11-utils libxcb1-dev)

# The installed packages, one name a line.
installed_packages() {
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' 2>/dev/null | awk '$1 == "ii" { print $2 }'
}

# The names of PACKAGES that are not installed, one a line.
missing_packages() {
  local installed p
  installed="$(installed_packages)"
  for p in "${PACKAGES[@]}"; do
    grep -qxF -- "$p" <<< "$installed" || echo "$p"
  done
}

install_packages() {
  local missing
  mapfile -t missing < <(missing_packages)
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

build() {
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  # Clones in other folders share the cache.
  export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --parallel "$(nproc)"
}

# The program folder holds the executables, their libraries and the installation's
# settings files; a new installation gets a site root, the suite's report viewer and
# the era of report dates. Each settings file is CP932 lines ended by CR LF, one value
# a line; a value holding a comma is quoted so that it reads back whole. The lines are
# written beside the file and moved over it, so that a value CP932 cannot hold leaves
# no empty or cut file behind.
write_setting() {
  local file="$1" value temp
  shift
  temp="$(dirname "$file")/.$(basename "$file").$$"
  : > "$temp"
  for value in "$@"; do
    case "$value" in *,*) value="\"$value\"" ;; esac
    if ! printf '%s\r\n' "$value" | iconv -f UTF-8 -t CP932 >> "$temp"; then
      rm -f "$temp"
      echo "Cannot write $file: \"$value\" holds characters that CP932 cannot hold." >&2
      return 1
    fi
  done
  mv -f "$temp" "$file"
}

# The first of the named programs found on the search path (ZORV_PROGRAM_PATH, else
# PATH), as its full path; nothing when none is installed.
find_program() {
  local name found
  for name in "$@"; do
    if found="$(PATH="${ZORV_PROGRAM_PATH:-$PATH}" command -v -- "$name" 2>/dev/null)" && [ -x "$found" ]; then
      echo "$found"
      return 0
    fi
  done
  return 1
}

# The settings a first job needs that have a sound default, each written only when
# missing (a reinstallation keeps what the user set): the site root, the report viewer,
# and the era of report dates as the era window writes it (令和: era year = year - 2018).
# The outside programs the suite starts are written when they are installed: the
# spreadsheet (LibreOffice Calc), the CAD program (LibreCAD) and a PDF viewer; without
# one, the program that first needs it asks for it. The administrator and the geoid
# model have no default: the user sets them.
install_default_settings() {
  local dir="$1" root="${ZORV_SITE_ROOT:-$HOME/ZorvatrineSites/}" program
  if [ ! -f "$dir/DrivePath.sav" ]; then
    mkdir -p "$root"
    write_setting "$dir/DrivePath.sav" "$root"
  fi
  if [ ! -f "$dir/MifesPath.sav" ]; then
    write_setting "$dir/MifesPath.sav" "$dir/Reportviewer"
  fi
  if [ ! -f "$dir/S_Wareki.sav" ]; then
    write_setting "$dir/S_Wareki.sav" '"令和"' 2018
  fi
  if [ ! -f "$dir/ExcelPath.sav" ] && program="$(find_program localc libreoffice soffice)"; then
    write_setting "$dir/ExcelPath.sav" "$program"
  fi
  if [ ! -f "$dir/AutoCADPath.sav" ] && program="$(find_program librecad)"; then
    write_setting "$dir/AutoCADPath.sav" "$program"
  fi
  if [ ! -f "$dir/AcrobatPath.sav" ] &&
     program="$(find_program evince okular atril qpdfview mupdf xreader)"; then
    write_setting "$dir/AcrobatPath.sav" "$program"
  fi
}

install_program_folder() {
  cmake --install "$BUILD" --prefix "$PROGRAM_DIR" >/dev/null
  install_default_settings "$PROGRAM_DIR"
}
