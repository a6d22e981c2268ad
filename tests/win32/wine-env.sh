# Shared by the scripts that run Windows programs under Wine (sourced): where
# Debian's 64-bit Wine and its server are, and a quiet Wine that downloads nothing.
wine=${WINE:-/usr/lib/wine/wine64}
wineserver=${WINESERVER:-/usr/lib/wine/wineserver64}
export WINEDEBUG=-all
# No downloads of Mono or Gecko (nothing here needs .NET or a browser engine).
export WINEDLLOVERRIDES="mscoree,mshtml="
