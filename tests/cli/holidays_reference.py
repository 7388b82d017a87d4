#!/usr/bin/env python3
"""Compares `tarvola-cli holidays YEAR` for 2000 to 2030 with the Japanese holidays of the
python3-holidays package, an independent list. Every difference must be one judged in the file
of differences ("+ DATE NAME": only tarvola-cli has it, "- DATE NAME": only the package has it),
and every judged difference must still occur, so a new version of either side is looked at again.

usage: holidays_reference.py TARVOLA_CLI DIFFERENCES_FILE
Exit status 0 when they agree so, 1 when not, 77 (skipped) without the package.
"""
import subprocess
import sys

FIRST_YEAR, LAST_YEAR = 2000, 2030


def companion_lines(cli):
    lines = set()
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        out = subprocess.run([cli, "holidays", str(year)], check=True, capture_output=True)
        lines.update(out.stdout.decode("utf-8").splitlines())
    return lines


def package_lines(holidays):
    lines = set()
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        for day, names in holidays.Japan(years=year).items():
            # The package joins two names given to one day with ", ".
            for name in names.split(", "):
                lines.add(f"{day.isoformat()} {name}")
    return lines


def judged_differences(path):
    ours, theirs = set(), set()
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.rstrip("\n")
            if line.startswith("+ "):
                ours.add(line[2:])
            elif line.startswith("- "):
                theirs.add(line[2:])
            elif line and not line.startswith("#"):
                sys.exit(f"{path}: a line that is no difference: {line!r}")
    return ours, theirs


def main():
    cli, differences_path = sys.argv[1], sys.argv[2]
    try:
        import holidays  # pylint: disable=import-outside-toplevel
    except ImportError:
        print("python3-holidays is not installed (tools/ensure-deps installs it)")
        return 77
    ours = companion_lines(cli)
    theirs = package_lines(holidays)
    judged_ours, judged_theirs = judged_differences(differences_path)
    problems = []
    problems += [f"only tarvola-cli, not judged: {line}" for line in sorted(ours - theirs - judged_ours)]
    problems += [f"only the package, not judged: {line}" for line in sorted(theirs - ours - judged_theirs)]
    problems += [f"judged, no longer different: + {line}" for line in sorted(judged_ours - (ours - theirs))]
    problems += [f"judged, no longer different: - {line}" for line in sorted(judged_theirs - (theirs - ours))]
    for problem in problems:
        print(problem)
    print(f"{len(ours)} holidays from tarvola-cli, {len(theirs)} from the package, "
          f"{len(ours - theirs) + len(theirs - ours)} judged differences")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
