#!/usr/bin/env python3
"""Every test of a build has a time limit that CTest holds it to, so that a test that hangs fails
on its own instead of holding the whole run.

   time_limits_test.py CTEST BUILD_DIR
"""
import json
import subprocess
import sys


def main(ctest, build):
    listing = json.loads(subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True,
                                        capture_output=True, text=True).stdout)
    without = []
    for test in listing["tests"]:
        limits = [p["value"] for p in test.get("properties", []) if p["name"] == "TIMEOUT"]
        if not limits or float(limits[0]) <= 0:
            without.append(test["name"])
    for name in without:
        print(f"no time limit: {name}")
    sys.exit(1 if without else 0)


if __name__ == "__main__":
    main(*sys.argv[1:])
