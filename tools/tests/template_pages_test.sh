#!/usr/bin/env bash
# The installed spreadsheet templates and printed sheets print as the forms they are:
# each on its own number of pages (one, where the form is one sheet), and their text in
# the Japanese font they name, embedded, with no other font falling in for it. Needs
# LibreOffice to print the workbooks; skipped, saying so, where it is not installed.
soffice="$(command -v soffice || command -v libreoffice)" || { echo "LibreOffice not installed: skipped"; exit 77; }
command -v python3 >/dev/null || { echo "python3 not found: skipped"; exit 77; }
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The pages of a form other than one: the levelling result tables print one route
# block a page.
declare -A pages=([Level_KansokuSeika1]=3 [Level_KansokuSeika2]=3)

mapfile -t workbooks < <(cd "$root" && git ls-files 'programs/*/data/*.xls' 'programs/*/*/data/*.xls')
mapfile -t sheets < <(cd "$root" && git ls-files 'programs/*/data/*.pdf' 'programs/*/*/data/*.pdf')
[ ${#workbooks[@]} -gt 0 ] || fail "no workbook templates found"
(cd "$root" && timeout 240 "$soffice" --headless "-env:UserInstallation=file://$dir/profile" \
   --convert-to pdf --outdir "$dir/printed" "${workbooks[@]}") > "$dir/log" 2>&1 ||
  fail "LibreOffice could not print the workbooks: $(cat "$dir/log")"

check() {  # name, pdf
  local name="$1" pdf="$2" want got fonts
  [ -f "$pdf" ] || { fail "$name was not printed"; return; }
  want="${pages[$name]:-1}"
  got="$(python3 -c 'import re,sys; print(len(re.findall(rb"/Type\s*/Page[^s]", open(sys.argv[1], "rb").read())))' "$pdf")"
  [ "$got" = "$want" ] || fail "$name prints on $got pages, its form has $want"
  fonts="$(grep -a -o '/BaseFont */[A-Za-z0-9+_-]*' "$pdf" | sed 's|.*[/+]||' | sort -u | tr '\n' ' ')"
  [ "$fonts" = "IPAGothic " ] || fail "$name prints in the fonts: $fonts(IPAGothic alone expected)"
}
for f in "${workbooks[@]}"; do
  name="$(basename "$f" .xls)"
  check "$name" "$dir/printed/$name.pdf"
done
for f in "${sheets[@]}"; do
  check "$(basename "$f" .pdf)" "$root/$f"
done

[ "$failures" -eq 0 ] && echo "all ${#workbooks[@]} workbooks and ${#sheets[@]} printed sheets print as their forms"
exit $((failures > 0))
