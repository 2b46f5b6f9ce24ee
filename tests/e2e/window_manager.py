#!/usr/bin/env python3
"""End-to-end test with a window manager: runs the real vesmarq under its own
Xvfb with openbox, which places windows itself once they are shown, and checks
that the parameter window stands beside the plot window, never over its menu
bar, at start-up and when it is shown again with View > Parameters
(Ctrl+Shift+P), and that the File menu's Ctrl+Q works from the parameter
window.

usage: window_manager.py VESMARQ
"""
import os
import subprocess
import sys
import tempfile
import time

from xdisplay import Failure, start_xvfb

VESMARQ = sys.argv[1]


def xdo(env, *args, check=True):
    result = subprocess.run(["xdotool", *map(str, args)], env=env, capture_output=True, text=True, timeout=30)
    if check and result.returncode != 0:
        raise Failure(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
    return result.stdout


def wait_window(env, name, program, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = xdo(env, "search", "--onlyvisible", "--name", name, check=False).split()
        if found:
            return found[0]
        if program.poll() is not None:
            raise Failure(f"vesmarq ended while waiting for {name!r}")
        time.sleep(0.1)
    raise Failure(f"no window {name!r}")


def frame(env, window):
    """The window's outer rectangle (x, y, w, h) with the decoration openbox
    puts around it."""
    values = dict(line.split("=") for line in xdo(env, "getwindowgeometry", "--shell", window).split())
    x, y, w, h = (int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    props = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=env, capture_output=True, text=True)
    left = right = top = bottom = 0
    if "=" in props.stdout:
        left, right, top, bottom = (int(v) for v in props.stdout.split("=")[1].split(","))
    return x - left, y - top, w + left + right, h + top + bottom, y


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def check_beside(env, plot, parameters, when):
    time.sleep(1.0)  # let the window manager settle
    p = frame(env, plot)
    q = frame(env, parameters)
    # The plot's menu bar: the top 30 pixels of its client area.
    menu = (p[0], p[4], p[2], 30)
    if overlaps(q[:4], menu):
        raise Failure(f"{when}: parameter window {q[:4]} over the plot's menu bar {menu}")
    if overlaps(q[:4], p[:4]):
        raise Failure(f"{when}: parameter window {q[:4]} over the plot window {p[:4]} on a screen with room")


def main():
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    with tempfile.TemporaryDirectory() as home:
        env["HOME"] = home
        env["XDG_CONFIG_HOME"] = home
        wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        program = None
        try:
            time.sleep(1.0)
            program = subprocess.Popen([VESMARQ], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            intro = wait_window(env, "^Vesmarq$", program)
            xdo(env, "windowactivate", "--sync", intro, check=False)
            # The Return's press closes the intro window, and xdotool's
            # release to it can then find no window (BadWindow): what counts
            # is that the plot window comes.
            xdo(env, "key", "--window", intro, "Return", check=False)
            plot = wait_window(env, "NMR spectrum$", program)
            parameters = wait_window(env, "^Parameters$", program)
            check_beside(env, plot, parameters, "at start-up")

            # Closed, then shown again from the plot window's View menu.
            # Closed as a user does: the window manager's close (Alt+F4 in openbox).
            xdo(env, "windowactivate", "--sync", parameters, check=False)
            time.sleep(0.3)
            xdo(env, "key", "alt+F4")
            deadline = time.time() + 10
            while xdo(env, "search", "--onlyvisible", "--name", "^Parameters$", check=False).split():
                if time.time() > deadline:
                    raise Failure("the parameter window did not close")
                time.sleep(0.1)
            xdo(env, "windowactivate", "--sync", plot, check=False)
            xdo(env, "key", "ctrl+shift+p")
            parameters = wait_window(env, "^Parameters$", program)
            check_beside(env, plot, parameters, "shown again")

            # The File menu's Quit from the parameter window.
            xdo(env, "windowactivate", "--sync", parameters, check=False)
            time.sleep(0.3)
            xdo(env, "key", "ctrl+q")
            program.wait(timeout=10)
            print("window manager session: passed")
        finally:
            if program and program.poll() is None:
                program.kill()
            wm.kill()
            xvfb.kill()


if __name__ == "__main__":
    try:
        main()
    except (Failure, subprocess.TimeoutExpired) as e:
        print(f"FAILED: {e}", file=sys.stderr)
        sys.exit(1)
