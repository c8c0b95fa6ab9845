# Sourced by the test and demo scripts: a throw-away Wine prefix with its own Xvfb display and one
# persistent wineserver for the whole run, never the user's own prefix.
#   orvane_wine_start [prefix-dir]   sets WINEPREFIX, DISPLAY and ORVANE_WINE_SESSION
#                                    (ORVANE_WINE_DISPLAY names an X display to use instead of a new Xvfb)
#   orvane_wine_stop                 ends the wineserver and Xvfb and removes a throw-away prefix

# Starts an Xvfb display of its own (the first free number from :90) and exports DISPLAY.
orvane_start_xvfb() {
  local n i
  for n in $(seq 90 140); do
    [[ -e /tmp/.X${n}-lock || -e /tmp/.X11-unix/X${n} ]] && continue
    Xvfb ":$n" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
    ORVANE_XVFB_PID=$!
    for i in $(seq 1 50); do [[ -e /tmp/.X11-unix/X${n} ]] && break; sleep 0.1; done
    if kill -0 "$ORVANE_XVFB_PID" 2>/dev/null; then export DISPLAY=":$n"; return 0; fi
  done
  unset ORVANE_XVFB_PID
  return 1
}

orvane_wine_start() {
  local keep_prefix=${1:-}
  if [[ -n "$keep_prefix" ]]; then
    export WINEPREFIX="$keep_prefix"
    ORVANE_WINE_THROWAWAY=0
  else
    export WINEPREFIX=$(mktemp -d /tmp/orvane-wine.XXXXXX)
    ORVANE_WINE_THROWAWAY=1
  fi
  export WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
  # No Mono or Gecko installer prompts in a fresh prefix.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

  unset ORVANE_XVFB_PID DISPLAY
  if [[ -n "${ORVANE_WINE_DISPLAY:-}" ]]; then
    export DISPLAY="$ORVANE_WINE_DISPLAY"
  else
    orvane_start_xvfb || true
  fi
  [[ -n "${DISPLAY:-}" ]] || { echo "wine-session: no Xvfb display could be started" >&2; return 1; }

  wineboot -i >/dev/null 2>&1 || true
  wineserver -p >/dev/null 2>&1 || true
  local here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  wine regedit /S "$(winepath -w "$here/wine-prefix.reg" 2>/dev/null)" >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 &  # returns only when idle; not waited for
  export ORVANE_WINE_SESSION=1
  echo "wine-session: prefix $WINEPREFIX on display $DISPLAY ($(wine --version))"
}

orvane_wine_stop() {
  [[ "${ORVANE_WINE_SESSION:-}" == 1 ]] || return 0
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  [[ -n "${ORVANE_XVFB_PID:-}" ]] && kill "$ORVANE_XVFB_PID" 2>/dev/null && wait "$ORVANE_XVFB_PID" 2>/dev/null
  if [[ "${ORVANE_WINE_THROWAWAY:-0}" == 1 && "$WINEPREFIX" == /tmp/orvane-wine.* ]]; then
    rm -rf "$WINEPREFIX"
  fi
  unset ORVANE_WINE_SESSION ORVANE_XVFB_PID
  return 0
}
