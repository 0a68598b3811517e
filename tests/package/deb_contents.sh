#!/usr/bin/env bash
# What the package holds, where, and what it asks apt for: every file in its
# standard place under /usr and nothing else, the Qt libraries it links, a
# menu entry whose command and icon are in the package, valid metadata.
# Usage: deb_contents.sh PACKAGE_BUILD_DIR VERSION
source "$(dirname "$0")/lib.sh" "$1"
version=$2
id=$RAVO_APP_ID
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = ravo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[[ $DEB == */ravo_${version}_$(dpkg --print-architecture).deb ]] || fail "file name $DEB"

# The dependencies come from the binaries (dpkg-shlibdeps): the four Qt
# libraries the game links, no development package, nothing for the tests.
depends=$(field Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libc6 libstdc++6; do
  grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib"
done
! grep -qE -- '-dev$|gtest|gmock|benchmark|libqt6test' <<<"$names" || fail "Depends names a build or test package"
# Wayland desktops get the toolkit's own platform for it, unless declined.
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"

# Every regular file, by path. Directories and icons' sizes follow from it.
expected=(
  /usr/games/ravo
  /usr/games/ravo-solve
  "/usr/share/applications/$id.desktop"
  "/usr/share/metainfo/$id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$id.svg"
  /usr/share/man/man6/ravo.6.gz
  /usr/share/man/man6/ravo-solve.6.gz
  /usr/share/doc/ravo/copyright
  /usr/share/doc/ravo/changelog.gz
)
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
dpkg-deb -c "$DEB" | awk '$1 ~ /^-/ { sub(/^\./, "", $6); print $6 }' | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package's files differ from the list above (- missing, + unexpected)"
dpkg-deb -c "$DEB" | awk '{ print $2 }' | sort -u | grep -vx root/root && fail "files not owned by root"

dpkg-deb -x "$DEB" "$work/root"
r=$work/root
for program in ravo ravo-solve; do
  kind=$(file -b "$r/usr/games/$program")
  grep -q 'ELF.*executable.*stripped' <<<"$kind" || fail "$program: $kind"
  ! grep -q 'not stripped' <<<"$kind" || fail "$program is not stripped"
  # Its libraries are the system's: a search path of its own could only
  # reach somewhere they are not.
  ! readelf -d "$r/usr/games/$program" | grep -E 'R(UN)?PATH' || fail "$program has a library search path"
done

# The menu entry starts the installed game with its data directory, and its
# icon is the one installed under that name.
desktop=$r/usr/share/applications/$id.desktop
bash "$(dirname "$0")/metadata.sh" "$r/usr/share/metainfo/$id.metainfo.xml" "$desktop" || fail "installed metadata"
grep -qx 'Exec=ravo --data-dir' "$desktop" || fail "Exec line: $(grep ^Exec= "$desktop")"
grep -qx "Icon=$id" "$desktop" || fail "Icon line: $(grep ^Icon= "$desktop")"
grep -qx 'Name\[ru\]=Раво' "$desktop" || fail "no Russian name in the menu entry"
metainfo=$r/usr/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release"
for binary in ravo ravo-solve; do grep -q "<binary>$binary</binary>" "$metainfo" || fail "metainfo provides no $binary"; done
# Found by the desktop's own menu library in both languages, with the
# installed games directory on the PATH as Debian gives it to users.
for language in C:Ravo ru:Раво; do
  env -i PATH="$r/usr/games:/usr/bin:/bin" HOME="$work/home" XDG_DATA_HOME="$work/none" \
    XDG_DATA_DIRS="$r/usr/share" LANGUAGE="${language%%:*}" \
    /usr/bin/python3 "$(dirname "$0")/menu_entry.py" "$r/usr/share" "$id" "${language#*:}" ||
    fail "the menu does not list the game as ${language#*:}"
done
# The whole tree as a software centre reads it: entry, metadata and icons.
tree=$(appstreamcli validate-tree --no-net "$r" 2>&1) || fail "appstreamcli validate-tree: $tree"
! grep -qE '^[EW]:' <<<"$tree" || fail "appstreamcli validate-tree: $tree"

for size in "${sizes[@]}"; do
  png=$r/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  kind=$(file -b "$png")
  grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" <<<"$kind" || fail "$png: $kind"
done
cmp -s "$r/usr/share/icons/hicolor/scalable/apps/$id.svg" "$(dirname "$0")/../../assets/icon.svg" ||
  fail "the scalable icon is not the game's own"

for page in ravo ravo-solve; do
  gz=$r/usr/share/man/man6/$page.6.gz
  title=$(zcat "$gz" | sed -n 1p)
  [[ $title == ".TH ${page^^} 6 "* ]] || fail "$page.6 opens with '$title', not a section 6 title"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done
echo "1 passed, 0 failed"
