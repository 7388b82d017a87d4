#!/usr/bin/env bash
# Installs Debian's IPA Gothic fonts (fonts-ipafont-gothic) into the Wine prefix WINEPREFIX as a
# font installer on Windows does: copied into its Fonts folder and registered. IPAPGothic is the
# face the window falls back to where "ＭＳ Ｐゴシック" is missing. Wine's other settings come from
# the caller's environment (the emulator of cmake/mingw-w64.cmake).
set -euo pipefail
: "${WINEPREFIX:?names no Wine prefix}"
source_folder=/usr/share/fonts/opentype/ipafont-gothic
fonts_folder=$WINEPREFIX/drive_c/windows/Fonts
registry_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
mkdir -p "$fonts_folder"
for font in "ipagp.ttf:IPAPGothic (TrueType)" "ipag.ttf:IPAGothic (TrueType)"; do
  file=${font%%:*}
  name=${font#*:}
  cp "$source_folder/$file" "$fonts_folder/$file"
  wine reg add "$registry_key" /v "$name" /t REG_SZ /d "$file" /f >/dev/null
done
wineserver -w
echo "IPA Gothic fonts installed in $fonts_folder"
