# Sourced by run.sh and test.sh, from the top of the tree: packages, builds, and Windows programs under Wine.

say() { printf '== %s\n' "$*"; }

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

# Installs those of the Debian packages that are missing.
need() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}

# need_for PRESET: what it takes to build it and to run its programs.
need_for() {
    local wine=(wine wine64 fonts-wine xvfb)
    case $1 in
        win32) need cmake ninja-build googletest g++-mingw-w64-i686-posix "${wine[@]}" wine32:i386 qemu-user ;;
        win64) need cmake ninja-build googletest g++-mingw-w64-x86-64-posix "${wine[@]}" ;;
        bench) need cmake ninja-build libbenchmark-dev g++ g++-mingw-w64-x86-64-posix ;;
        fuzz) need cmake ninja-build clang libclang-rt-dev llvm g++ g++-mingw-w64-x86-64-posix ;;
        *) need cmake ninja-build googletest g++ g++-mingw-w64-x86-64-posix ;;
    esac
}

# build PRESET [TARGET...]: silent unless it fails.
build() {
    local preset=$1 log=build/$1.log
    shift
    need_for "$preset"
    say "Building $preset"
    mkdir -p build
    { cmake --preset "$preset" --no-warn-unused-cli >/dev/null && cmake --build --preset "$preset" ${1:+--target "$@"}; } >"$log" 2>&1 ||
        { grep -v '^\[[0-9]*/[0-9]*\]' "$log"; return 1; }
}

export WINEPREFIX=$PWD/build/wine WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe='
# Not the plain `wine` command: it starts the 32-bit loader, which some kernels refuse.
readonly wine_folder=/usr/lib/wine

# Ends every process that this script has started.
clean_up() {
    [[ -z ${wine_started:-} ]] || "$wine_folder/wineserver64" -k 2>/dev/null || true
    local job
    for job in $(jobs -p); do kill "$job" 2>/dev/null || true; done
    wait 2>/dev/null
}
trap clean_up EXIT
trap 'exit 130' INT TERM

# One run of ./test.sh or ./run.sh at a time in a tree: they share its builds, its Wine prefixes and its logs, and one
# would rebuild what the other is using. The lock is held by a process of its own for as long as this shell lives, and
# the programs of the run do not inherit it; else a Wine server that outlived a killed run would keep the tree locked.
# The lock file names its holder.
hold_tree() {
    local lock holder
    mkdir -p build
    exec {lock}<>build/tree.lock
    if ! flock -n $lock; then
        holder=$(<build/tree.lock)
        echo "${holder:-Another run} is running in this tree, and ./${0##*/} would rebuild what it uses." >&2
        exit 2
    fi
    echo "./${0##*/} (process $$)" >build/tree.lock
    tail --pid=$$ -f /dev/null &
    exec {lock}>&-
}

# Starts a screen that nobody sees, and makes it the display. Xvfb names the display once it takes connections, however
# long that takes on a busy machine; if it dies first, the name comes empty.
start_screen() {
    local folder number=
    folder=$(mktemp -d)
    mkfifo "$folder/display"
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$folder/display" >/dev/null 2>&1 &
    read -r number <"$folder/display" || true
    rm -r "$folder"
    [[ -n $number ]] || { echo "Xvfb did not start" >&2 && return 1; }
    DISPLAY=:$number
    export DISPLAY
    window_manager=N
}

start_wine() {
    [[ -z ${wine_started:-} ]] || return 0
    wine_started=1
    mkdir -p "$WINEPREFIX"
    "$wine_folder/wineserver64" -p || true
    if [[ ! -e $WINEPREFIX/ready ]]; then
        say "Setting up Wine"
        "$wine_folder/wine64" wineboot --init >/dev/null 2>&1
        # The dialogs are laid out for Tahoma, and Debian's Wine does not find its own copy.
        ln -sf /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts"
        "$wine_folder/wineserver64" -k
        "$wine_folder/wineserver64" -w
        "$wine_folder/wineserver64" -p
        touch "$WINEPREFIX/ready"
    fi
    # Our own screen has no window manager, and Wine must not wait for one. This first program also starts Wine's
    # services, which would otherwise keep the output of the next one open.
    "$wine_folder/wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "${window_manager:-Y}" /f >/dev/null 2>&1
}

# start_own_wine FOLDER: gives a background job a screen and a copy of the prefix to itself, since windows that share
# either take the focus from each other. Both go when the job ends.
start_own_wine() {
    local original=$WINEPREFIX
    WINEPREFIX=$PWD/$1 wine_started=
    trap 'clean_up; "$wine_folder/wineserver64" -w; rm -rf "$WINEPREFIX"' EXIT
    trap 'exit 130' INT TERM
    rm -rf "$WINEPREFIX"
    # Wine rewrites some files in place, its registry and .ini files among them, and a hard link would carry that into
    # every copy. So only the system's programs and libraries are shared: no more than a prefix update writes them,
    # and start_wine has had that done in the original before any copy.
    cp -al "$original" "$WINEPREFIX"
    (cd "$original" && find . -type f -regextype egrep ! -iregex '.*\.(dll|exe|drv|sys|ocx|acm|cpl|ds|tlb|ax|com)' \
        -exec cp --preserve=all --remove-destination --parents -t "$WINEPREFIX" {} +)
    start_screen
    start_wine
}

kernel_runs_32_bits() { "$wine_folder/wine" --version >/dev/null 2>&1; }

# Sets `runner` to the command that runs the preset's programs.
choose_runner() {
    runner=()
    [[ $1 == win* ]] || return 0
    start_wine
    if [[ $1 == win64 ]]; then
        runner=("$wine_folder/wine64")
        return
    fi
    # A prefix that was made without the 32-bit loader lacks the 32-bit libraries.
    local system=$WINEPREFIX/drive_c/windows/syswow64
    mkdir -p "$system"
    [[ -e $system/kernel32.dll ]] || ln -sf /usr/lib/i386-linux-gnu/wine/i386-windows/* "$system"
    runner=("$wine_folder/wine")
    kernel_runs_32_bits || runner=(env WINELOADERNOEXEC=1 qemu-i386 "$wine_folder/wine")
}
