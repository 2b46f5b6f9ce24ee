#!/usr/bin/env python3
"""Time from starting vesmarq to its intro window being shown, and the
program's resident memory once it is up (VmRSS and the peak VmHWM), under a
private Xvfb. Prints the median of several runs.

usage: measure_startup.py [VESMARQ] [RUNS]"""
import os
import statistics
import subprocess
import sys
import time

vesmarq = sys.argv[1] if len(sys.argv) > 1 else "build/vesmarq"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7

read_fd, write_fd = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                        pass_fds=[write_fd], stderr=subprocess.DEVNULL)
os.close(write_fd)
with os.fdopen(read_fd) as f:
    env = dict(os.environ, DISPLAY=":" + f.readline().strip(), QT_QPA_PLATFORM="xcb")


def map_watcher():
    """xev on the root window: reports every top-level window mapped. (Polling
    with one X client after another can exhaust the server and is too coarse.)"""
    watcher = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=env, stdout=subprocess.PIPE,
                               text=True, bufsize=1)
    time.sleep(0.3)
    return watcher


def wait_for_map(watcher, limit=30.0):
    deadline = time.perf_counter() + limit
    for line in watcher.stdout:
        if line.startswith("MapNotify"):
            return
        if time.perf_counter() > deadline:
            break
    raise SystemExit("the intro window did not appear")


def status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024  # MiB
    return float("nan")


times, rss, hwm = [], [], []
try:
    for _ in range(runs):
        watcher = map_watcher()
        start = time.perf_counter()
        program = subprocess.Popen([vesmarq], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for_map(watcher)
        times.append((time.perf_counter() - start) * 1000)
        watcher.kill()
        watcher.wait()
        time.sleep(1.0)
        rss.append(status(program.pid, "VmRSS"))
        hwm.append(status(program.pid, "VmHWM"))
        program.kill()
        program.wait()
finally:
    xvfb.terminate()
    xvfb.wait()

print(f"start to intro window shown: median {statistics.median(times):.0f} ms "
      f"(min {min(times):.0f}, max {max(times):.0f}, {runs} runs)")
print(f"resident memory after start-up: median {statistics.median(rss):.1f} MiB, peak {statistics.median(hwm):.1f} MiB")
