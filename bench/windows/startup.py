#!/usr/bin/env python3
"""Start-up of the Windows game under Wine: the time from starting sotnelov.exe's probe to its
main window's first paint, against a minimal Win32 window that draws one line of text, medians of
N interleaved runs on one Xvfb in one Wine prefix; and the size of sotnelov.exe.

    bench/windows/startup.py [build/windows] [runs]

Run it inside a Wine prefix of its own: tests/windows/with_wine_prefix.sh bench/windows/startup.py
"""
import os
import statistics
import subprocess
import sys
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build/windows"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
probe = os.path.abspath(os.path.join(build, "bench", "windows", "windows_startup_probe.exe"))
game = os.path.abspath(os.path.join(build, "sotnelov.exe"))
root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

display = ":" + str(90 + os.getpid() % 50)
xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "800x600x24", "-nolisten", "tcp"],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(1.0)
env = dict(os.environ, DISPLAY=display, WINEDEBUG="-all")


def one(kind):
    start = time.monotonic()
    child = subprocess.Popen(["wine", probe] + ([kind] if kind == "bare" else []),
                             cwd=os.path.join(root, "run"), env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    line = child.stdout.readline()
    painted = time.monotonic()
    child.wait()
    assert line.strip() == b"painted", line
    return (painted - start) * 1000


try:
    subprocess.run(["wineserver", "-p"], env=env)  # one server for all runs, as a desktop has
    for kind in ("game", "bare"):
        one(kind)  # warm the caches
    times = {"game": [], "bare": []}
    for _ in range(runs):
        for kind in times:
            times[kind].append(one(kind))
    game_ms, bare_ms = statistics.median(times["game"]), statistics.median(times["bare"])
    print(f"sotnelov.exe: {os.path.getsize(game) / 1e6:.2f} MB")
    print(f"first paint, median of {runs}: game {game_ms:.0f} ms, bare Win32 window "
          f"{bare_ms:.0f} ms, ratio {game_ms / bare_ms:.2f}")
finally:
    subprocess.run(["wineserver", "-k"], env=env)
    xvfb.terminate()
