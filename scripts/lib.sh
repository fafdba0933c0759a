# Shared by scripts/run and scripts/test: installs what is missing, builds what
# changed. Safe to run again; a second run only rebuilds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

APT_PACKAGES=(
  build-essential cmake pkg-config git
  libgtk-3-dev libwebkit2gtk-4.1-dev libkeybinder-3.0-dev
  libx11-dev libxtst-dev libxrandr-dev libxext-dev libpng-dev
  libxkbcommon-dev libbrotli-dev nlohmann-json3-dev libgtest-dev googletest python3
  xvfb xauth x11-utils openbox
  chromium
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_debian_packages() {
  local missing=()
  for pkg in "${APT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    missing+=(nodejs npm)
  fi
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "==> installing Debian packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  fi
}

install_npm_packages() {
  local stamp="$ROOT/web/node_modules/.zarn-lock-stamp"
  if [ ! -f "$stamp" ] || [ "$ROOT/web/package-lock.json" -nt "$stamp" ]; then
    echo "==> installing npm packages"
    (cd "$ROOT/web" && npm ci --no-audit --no-fund)
    touch "$stamp"
  fi
}

build_web() {
  echo "==> building the web client"
  (cd "$ROOT/web" && npm run --silent build)
}

build_shell() {
  echo "==> building the desktop shell"
  cmake -S "$ROOT/shell" -B "$BUILD/shell" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD/shell" -j "$(nproc)"
}

setup_all() {
  install_debian_packages
  install_npm_packages
  build_web
  build_shell
}
