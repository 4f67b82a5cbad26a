#!/usr/bin/env bash
# Builds the two packages from a build folder and checks them as a user would meet them: the launcher
# and AppStream data validate, lintian finds nothing to say against the .deb, which names its run-time
# packages and puts the game where Debian keeps games, with its manual page in English and Czech; both
# the installed program (started through its link on the PATH) and the portable folder open their window
# with the bundled sets, and an ordinary user of the installed program plays with a set of their own,
# remembered in their home.
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  pkill -P $$ zapamo 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

desktop-file-validate "$source_dir/data/cz.zapamo.Zapamo.desktop"
appstreamcli validate --no-net "$source_dir/data/cz.zapamo.Zapamo.metainfo.xml" >/dev/null

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >/dev/null)
deb=$(ls "$work"/packages/*.deb)
tgz=$(ls "$work"/packages/*-portable.tar.gz)

depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libjpeg62-turbo qt6-qpa-plugins; do
  [[ "$depends" == *"$package"* ]] || fail ".deb does not depend on $package: $depends"
done
# Qt's own Czech texts, for its buttons; the game runs without them.
recommends=$(dpkg-deb --field "$deb" Recommends)
[[ "$recommends" == *qt6-translations-l10n* ]] || fail ".deb does not recommend qt6-translations-l10n: $recommends"
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/games/zapamo ./usr/lib/zapamo/zapamo ./usr/lib/zapamo/abeceda/_o.jpg \
            ./usr/share/applications/cz.zapamo.Zapamo.desktop ./usr/share/metainfo/cz.zapamo.Zapamo.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/cz.zapamo.Zapamo.svg \
            ./usr/share/icons/hicolor/32x32/apps/cz.zapamo.Zapamo.png \
            ./usr/share/man/man6/zapamo.6.gz ./usr/share/man/cs/man6/zapamo.6.gz \
            ./usr/share/doc/zapamo/copyright ./usr/share/doc/zapamo/changelog.gz; do
  grep -q " $path" <<<"$contents" || fail ".deb lacks $path"
done
! grep -q " ./usr/bin/" <<<"$contents" || fail ".deb puts a program into /usr/bin, not /usr/games"

# Debian's own checker, with its informational tags shown; any error or warning fails.
lintian --info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log"; fail "lintian has errors or warnings for $(basename "$deb")"; }

dpkg-deb -x "$deb" "$work/root"

# The launcher's command is found on the PATH Debian gives its users.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$work/root/usr/share/applications/cz.zapamo.Zapamo.desktop")
found=""
for folder in usr/local/bin usr/bin bin usr/local/games usr/games; do
  [ -x "$work/root/$folder/$command" ] && found=$folder
done
[ -n "$found" ] || fail "the launcher's command $command is on no folder of Debian's PATH"

# The changelog is the package's: its latest entry has the package's version and maintainer.
zcat "$work/root/usr/share/doc/zapamo/changelog.gz" >"$work/changelog"
for field in Version Maintainer; do
  [ "$(dpkg-parsechangelog -l "$work/changelog" -S "$field")" = "$(dpkg-deb --field "$deb" "$field")" ] \
    || fail "the changelog's $field is not the package's"
done

# "man zapamo" shows the page, and the Czech one in Czech, with the keys and the place of the settings.
# A terminal without UTF-8 shows the Czech letters as bare letters, without a warning.
manual() { # locale language
  LC_ALL=$1 MANPATH="$work/root/usr/share/man" MANWIDTH=80 man --warnings -L "$2" zapamo 2>"$work/man-$1-$2.log"
}
for locale in C.UTF-8 C POSIX; do
  english=$(manual $locale en) || fail "man finds no page zapamo ($locale)"
  czech=$(manual $locale cs) || fail "man -L cs finds no page zapamo ($locale)"
  for language in en cs; do
    [ ! -s "$work/man-$locale-$language.log" ] \
      || { cat "$work/man-$locale-$language.log"; fail "man warns about the page ($locale, $language)"; }
  done
  for text in "ZAPAMO(6)" "F10" "~/.local/share/zapamo/" "~/.config/zapamo/zapamo.ini"; do
    grep -qF "$text" <<<"$english" || fail "the manual page lacks $text ($locale)"
    grep -qF "$text" <<<"$czech" || fail "the Czech manual page lacks $text ($locale)"
  done
  if [ $locale = C.UTF-8 ]; then
    grep -qF "obrázků" <<<"$english" || fail "the manual page spells Czech wrong in UTF-8"
    grep -qF "KLÁVESY" <<<"$czech" || fail "man -L cs does not show the Czech page"
    grep -qF "Těžká" <<<"$czech" || fail "the Czech manual page spells Czech wrong in UTF-8"
  else
    grep -qF "obrazku" <<<"$english" || fail "the manual page drops Czech letters in $locale"
    grep -qF "KLAVESY" <<<"$czech" || fail "man -L cs does not show the Czech page in $locale"
    grep -qF "Tezka" <<<"$czech" || fail "the Czech manual page drops Czech letters in $locale"
  fi
done

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"

# The window is titled "Zapamo - " only once a game from the bundled sets has been dealt.
expect_window() {
  local program=$1
  "$program" >"$work/program.log" 2>&1 &
  local pid=$!
  timeout 20 xdotool search --sync --name '^Zapamo - $' >/dev/null || fail "$program opened no game window"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

expect_window "$work/root/usr/games/zapamo"

# An ordinary user with a fresh home, driven end to end by the e2e test that knows the way (it runs the
# program as nobody when this runs as root). Unpacked by another user, the program folder is that user's,
# so it is made read-only as root's is to everyone else.
chmod 755 "$work"
if [ "$(id -u)" -ne 0 ]; then
  chmod a-w "$work/root/usr/lib/zapamo"
fi
ZAPAMO_INSTALLED_PROGRAM="$work/root/usr/games/zapamo" "$build/tests/e2e/zapamo_e2e" --gtest_brief=1 \
  --gtest_filter='InstalledE2e.*' >"$work/installed.log" 2>&1 \
  || { cat "$work/installed.log"; fail "an ordinary user could not play with a set of their own"; }

mkdir "$work/portable"
tar -xzf "$tgz" -C "$work/portable"
portable=$(ls -d "$work"/portable/*/)
[ -d "$portable/abeceda" ] || fail "the portable folder has no picture sets"
expect_window "$portable/zapamo"
echo "packages: $(basename "$deb"), $(basename "$tgz"): ok"
