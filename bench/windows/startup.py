#!/usr/bin/env python3
"""Start-up of the Windows game and of its set editor under Wine: the time from starting
sotnelov.exe's probe to its main window's first paint (the editor's, on the working folder), against the same three windows made with plain Win32 calls (the
replica) and a minimal Win32 window that draws one line of text, medians of N interleaved runs on
one Xvfb in one Wine prefix; and the size of sotnelov.exe.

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
    child = subprocess.Popen(["wine", probe] + ([kind] if kind != "game" else []),
                             cwd=os.path.join(root, "run"), env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    line = child.stdout.readline()
    painted = time.monotonic()
    child.wait()
    assert line.strip() == b"painted", line
    return (painted - start) * 1000


try:
    subprocess.run(["wineserver", "-p"], env=env)  # one server for all runs, as a desktop has
    kinds = ("game", "editor", "replica", "replica-without-stand-ins", "bare")
    for kind in kinds:
        one(kind)  # warm the caches
    times = {kind: [] for kind in kinds}
    for _ in range(runs):
        for kind in times:
            times[kind].append(one(kind))
    game_ms, bare_ms = statistics.median(times["game"]), statistics.median(times["bare"])
    replica_ms = statistics.median(times["replica"])
    print(f"sotnelov.exe: {os.path.getsize(game) / 1e6:.2f} MB")
    print(f"first paint, median of {runs}: game {game_ms:.0f} ms, plain Win32 replica "
          f"{replica_ms:.0f} ms, bare Win32 window {bare_ms:.0f} ms; game / replica "
          f"{game_ms / replica_ms:.2f}, game / bare {game_ms / bare_ms:.2f}")
    editor_ms = statistics.median(times["editor"])
    print(f"set editor's first paint: {editor_ms:.0f} ms; editor / game {editor_ms / game_ms:.2f}")
    lean_ms = statistics.median(times["replica-without-stand-ins"])
    print(f"the replica without the labels' screen-reader child windows: {lean_ms:.0f} ms "
          f"({replica_ms - lean_ms:.0f} ms less)")
finally:
    subprocess.run(["wineserver", "-k"], env=env)
    xvfb.terminate()
