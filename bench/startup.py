#!/usr/bin/env python3
"""Start-up time to the first painted main window and peak memory, medians of N runs under Xvfb:
the game against the same main window written in plain Qt widgets (bench/PlainQtReplica.cpp,
the toolkit's own cost for exactly this window), and against a bare Qt window; and the set
editor, opened on the shipped sets, against the game.

    bench/startup.py [build/release] [runs]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
probe = os.path.abspath(os.path.join(build, "bench", "startup_probe"))
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

runtime = tempfile.mkdtemp()
os.chmod(runtime, 0o700)
display = ":" + str(90 + os.getpid() % 50)
xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "800x600x24", "-nolisten", "tcp"],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(1.0)
env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
env.pop("QT_QPA_PLATFORM", None)


def one(kind):
    args = [probe] + ([] if kind == "game" else [kind])
    start = time.monotonic_ns()
    child = subprocess.Popen(args, cwd=os.path.join(root, "run"), env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    painted = int(out.split()[0])
    return (painted - start) / 1e6, usage.ru_maxrss / 1024.0


try:
    results = {"bare": [], "replica": [], "game": [], "editor": []}
    for _ in range(runs):
        for kind in results:  # interleaved, so that drift touches both alike
            results[kind].append(one(kind))
finally:
    xvfb.terminate()
    shutil.rmtree(runtime, ignore_errors=True)

median = {k: (statistics.median(t for t, _ in v), statistics.median(m for _, m in v))
          for k, v in results.items()}
print(f"{'':16} {'first paint':>12} {'peak memory':>12}   ({runs} runs, medians)")
for kind, (ms, mb) in median.items():
    print(f"{kind:16} {ms:9.1f} ms {mb:9.1f} MB")
for kind, base in (("game", "replica"), ("game", "bare"), ("editor", "game")):
    print(f"{kind + ' / ' + base:16} {median[kind][0] / median[base][0]:9.2f} x  "
          f"{median[kind][1] / median[base][1]:9.2f} x")
