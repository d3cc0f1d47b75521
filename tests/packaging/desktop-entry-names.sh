#!/usr/bin/env bash
# The menu entry's names as a desktop's menu reads them: the desktop entry
# the install writes, read by GLib (whose desktop entries follow the
# freedesktop rules for localized keys) under two locales. Under LANG=C the
# name is in Latin letters, and the generic name and comment are English;
# under LANG=ja_JP.UTF-8 the name is ペグソリテア, and the other two are
# Japanese. The metainfo's name and summary are checked the same way.
# Usage: desktop-entry-names.sh BUILD_DIR
set -euo pipefail
build_dir=$1
here=$(dirname "$0")
source "$here/../lib/tally.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" > /dev/null
# The one entry and the one metainfo the install writes, named by the
# application's id.
entry=$(echo "$prefix"/share/applications/*.desktop)
metainfo=$(echo "$prefix"/share/metainfo/*.metainfo.xml)
[ -f "$entry" ] && [ -f "$metainfo" ] || { echo "FAIL: not one desktop entry and one metainfo: $entry $metainfo"; exit 1; }

# read_entry LANG: the name, generic name and comment, one a line.
read_entry() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$1 /usr/bin/python3 -c '
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
print(info.get_name()); print(info.get_generic_name()); print(info.get_description())' "$entry"
}
# Latin letters only; or, for Japanese, some kana or kanji in it.
latin() { LC_ALL=C.UTF-8 grep -Eqx "[A-Za-z ,.'-]+" <<< "$1"; }
japanese() { python3 -c 'import sys; sys.exit(not any("\u3040" <= c <= "\u9fff" for c in sys.argv[1]))' "$1"; }

{ read -r name; read -r generic; read -r comment; } < <(read_entry C)
echo "LANG=C: $name / $generic / $comment"
if [ "$name" = Pegsoritea ]; then pass "LANG=C: Name is Pegsoritea"; else fail "LANG=C: Name is '$name', not Pegsoritea"; fi
if latin "$generic"; then pass "LANG=C: GenericName in Latin letters"; else fail "LANG=C: GenericName is '$generic'"; fi
if latin "$comment"; then pass "LANG=C: Comment in Latin letters"; else fail "LANG=C: Comment is '$comment'"; fi

{ read -r name; read -r generic; read -r comment; } < <(read_entry ja_JP.UTF-8)
echo "LANG=ja_JP.UTF-8: $name / $generic / $comment"
if [ "$name" = ペグソリテア ]; then pass "LANG=ja_JP.UTF-8: Name is ペグソリテア"; else fail "LANG=ja_JP.UTF-8: Name is '$name', not ペグソリテア"; fi
if japanese "$generic"; then pass "LANG=ja_JP.UTF-8: GenericName in Japanese"; else fail "LANG=ja_JP.UTF-8: GenericName is '$generic'"; fi
if japanese "$comment"; then pass "LANG=ja_JP.UTF-8: Comment in Japanese"; else fail "LANG=ja_JP.UTF-8: Comment is '$comment'"; fi

# The metainfo: an untranslated name and summary, in Latin letters, and the
# Japanese ones marked xml:lang="ja".
{ read -r name; read -r summary; read -r name_ja; read -r summary_ja; } < <(/usr/bin/python3 -c '
import sys
import xml.etree.ElementTree as ET
lang = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(sys.argv[1]).getroot()
for tag in ("name", "summary"):
    print(next((e.text for e in root.findall(tag) if e.get(lang) is None), ""))
for tag in ("name", "summary"):
    print(next((e.text for e in root.findall(tag) if e.get(lang) == "ja"), ""))' "$metainfo")
if [ "$name" = Pegsoritea ]; then pass "metainfo: name is Pegsoritea"; else fail "metainfo: name is '$name'"; fi
if latin "$summary"; then pass "metainfo: summary in Latin letters"; else fail "metainfo: summary is '$summary'"; fi
if [ "$name_ja" = ペグソリテア ]; then pass "metainfo: Japanese name ペグソリテア"; else fail "metainfo: Japanese name is '$name_ja'"; fi
if japanese "$summary_ja"; then pass "metainfo: Japanese summary"; else fail "metainfo: Japanese summary is '$summary_ja'"; fi

tally_verdict "desktop entry names"
