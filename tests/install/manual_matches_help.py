"""The installed manual page of contourmap names exactly the options that the
installed program's --help names. Both are read now, so options added to the
program are checked without a list kept here.

usage: manual_matches_help.py PROGRAM MANPATH"""

import os
import re
import subprocess
import sys

# An option: one or two dashes and a letter, not inside a word ("Ctrl-C",
# "inverse-distance") and not a negative number ("-1").
OPTION = re.compile(r"(?<![\w-])--?[A-Za-z][A-Za-z0-9_-]*")


def options(text):
    return set(OPTION.findall(text))


def main(program, manpath):
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    # Plain ASCII and lines wide enough that the formatter never breaks (and
    # so never hyphenates) an option across two lines.
    environment = dict(os.environ, MANPATH=manpath, LC_ALL="C", MANWIDTH="1000", MANPAGER="cat", PAGER="cat")
    page = subprocess.run(["man", os.path.basename(program)], env=environment, check=True,
                          capture_output=True, text=True).stdout
    wanted, found = options(help_text), options(page)
    if len(wanted) < 10:
        print(f"only {sorted(wanted)} read from --help: the option pattern no longer fits it")
        return 1
    if wanted != found:
        print("in --help only:", sorted(wanted - found))
        print("in the manual page only:", sorted(found - wanted))
        return 1
    print(f"the manual page names the {len(wanted)} options of --help")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
