#!/usr/bin/env python3
"""Takes the screenshots the AppStream description names, from the real
program on a private Xvfb with openbox, into this folder:

  abx-parameters.png       an ABX spectrum with the parameter window
  exact-energy-levels.png  AA'XX' with the exact spectrum and the energy levels
  measured-spectrum.png    a measured JCAMP-DX spectrum behind ABX lines

usage: resources/screenshots/take.py BUILD/vesmarq
Needs Xvfb, openbox, xdotool, xprop, xwininfo and ImageMagick (scripts/setup.sh
installs them) and optipng. The menus are driven by their keys, so a change to
the File or View menu's order needs the item numbers below changed too.
"""
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))
from xdisplay import Failure, start_xvfb  # noqa: E402

VESMARQ = os.path.abspath(sys.argv[1]) if len(sys.argv) == 2 else sys.exit(__doc__)
WIDTH, HEIGHT = 1600, 900
ASPIRIN = os.path.join(SOURCE, "tests", "data", "jcamp", "aspirin-1h.dx")
# Positions in the menus, counted from the first item.
FILE_OPEN_SPECTRUM = 4
VIEW_SHOW_EXACT = 3
VIEW_ENERGY_LEVELS = 4


class Desktop:
    def __init__(self, env):
        self.env = env

    def xdo(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True,
                                timeout=30)
        if result.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
        return result.stdout

    def window(self, name, timeout=20.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=self.env,
                                    capture_output=True, text=True)
            if result.stdout.split():
                return result.stdout.split()[0]
            time.sleep(0.1)
        raise Failure(f"no window {name!r}")

    def place(self, window, x, y, width=None, height=None):
        if width:
            self.xdo("windowsize", "--sync", window, width, height)
        self.xdo("windowmove", "--sync", window, x, y)

    def close(self, window):
        """Closes `window` as its close box would (openbox's Alt+F4)."""
        self.xdo("windowactivate", "--sync", window)
        self.xdo("key", "alt+F4")
        time.sleep(0.5)

    def menu_item(self, window, mnemonic, index):
        self.xdo("windowactivate", "--sync", window)
        self.xdo("key", f"alt+{mnemonic}")
        time.sleep(0.5)
        for _ in range(index):
            self.xdo("key", "Down")
        self.xdo("key", "Return")
        time.sleep(0.5)

    def frame(self, window):
        """The window's outer rectangle (x, y, w, h) with openbox's decoration."""
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True,
                              check=True).stdout
        values = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
        x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
        w, h = int(values["Width"]), int(values["Height"])
        props = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=self.env, capture_output=True,
                               text=True)
        left = right = top = bottom = 0
        if "=" in props.stdout:
            left, right, top, bottom = (int(v) for v in props.stdout.split("=")[1].split(","))
        return x - left, y - top, w + left + right, h + top + bottom

    def shoot(self, name, windows, background):
        """The windows, as the screen shows them, over `background`."""
        time.sleep(1.5)  # let the windows draw and the window manager settle
        raw = os.path.join(self.env["HOME"], name)
        subprocess.run(["import", "-window", "root", raw], env=self.env, check=True)
        command = ["convert", background]
        for window in windows:
            x, y, w, h = self.frame(window)
            command += ["(", raw, "-crop", f"{w}x{h}+{x}+{y}", ")", "-geometry", f"+{x}+{y}", "-composite"]
        out = os.path.join(HERE, name)
        subprocess.run(command + ["-strip", "-colors", "256", "+dither", out], check=True)
        subprocess.run(["optipng", "-quiet", "-o5", "-strip", "all", out], check=True)


def parameter_file(home, name, *arguments):
    path = os.path.join(home, name)
    subprocess.run([VESMARQ, "--output", path, *arguments], check=True)
    return path


def session(desktop, document, take):
    """Runs the program on `document` with settings of its own (View items
    are remembered), and `take` while it runs."""
    home = tempfile.mkdtemp(dir=desktop.env["HOME"])
    env = dict(desktop.env, HOME=home, XDG_CONFIG_HOME=home)
    program = subprocess.Popen([VESMARQ, document], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        desktop.window("NMR spectrum$")
        time.sleep(1.5)  # the parameter window follows the plot window
        take()
    finally:
        program.terminate()
        program.wait(timeout=10)


def main():
    xvfb, display = start_xvfb(WIDTH, HEIGHT)
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home, XDG_CONFIG_HOME=home,
                   LANG="C.UTF-8")
        desktop = Desktop(env)
        background = os.path.join(home, "background.png")
        subprocess.run(["convert", "-size", f"{WIDTH}x{HEIGHT}", "xc:#3d5f8f", background], check=True)
        wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(1.0)

            abx = parameter_file(home, "abx.vesmarq", "--system", "ABX", "--set", "CSA=2.6", "--set", "CSB=2.9",
                                 "--set", "CSX=4.4", "--set", "JCOUPLE=16", "--set", "JCOUPLEAX=7", "--set",
                                 "JCOUPLEBX=4", "--set", "MHZ=60", "--scan-width", "6")

            def abx_parameters():
                plot = desktop.window("NMR spectrum$")
                parameters = desktop.window("^Parameters$")
                desktop.place(plot, 40, 60, 1000, 720)
                desktop.place(parameters, 1070, 60)
                desktop.shoot("abx-parameters.png", [plot, parameters], background)

            session(desktop, abx, abx_parameters)

            aaxx = parameter_file(home, "aaxx.vesmarq", "--system", "AAXX", "--set", "CSA=2.3", "--set", "CSX=1.8",
                                  "--set", "MHZ=60", "--scan-width", "3", "--line-width", "6")

            def exact_energy_levels():
                plot = desktop.window("NMR spectrum$")
                desktop.menu_item(plot, "v", VIEW_SHOW_EXACT)
                desktop.menu_item(plot, "v", VIEW_ENERGY_LEVELS)
                levels = desktop.window("Energy Levels")
                # Closed last: the exact spectrum shows it again, with its note.
                desktop.close(desktop.window("^Parameters$"))
                desktop.place(plot, 40, 60, 900, 720)
                desktop.place(levels, 970, 60)
                desktop.shoot("exact-energy-levels.png", [plot, levels], background)

            session(desktop, aaxx, exact_energy_levels)

            aromatic = parameter_file(home, "aromatic.vesmarq", "--system", "ABX", "--set", "CSA=7.1", "--set",
                                      "CSB=7.55", "--set", "CSX=8.0", "--set", "JCOUPLE=8", "--set", "JCOUPLEAX=7.5",
                                      "--set", "JCOUPLEBX=1.5", "--set", "MHZ=300", "--scan-width", "10")

            def measured_spectrum():
                plot = desktop.window("NMR spectrum$")
                desktop.close(desktop.window("^Parameters$"))
                desktop.menu_item(plot, "f", FILE_OPEN_SPECTRUM)
                dialog = desktop.window("Open Spectrum")
                desktop.xdo("windowactivate", "--sync", dialog)
                desktop.xdo("type", "--delay", "20", ASPIRIN)
                desktop.xdo("key", "Return")
                desktop.place(plot, 100, 60, 1400, 780)
                desktop.shoot("measured-spectrum.png", [plot], background)

            session(desktop, aromatic, measured_spectrum)
        finally:
            wm.terminate()
            wm.wait(timeout=10)
            xvfb.terminate()
            xvfb.wait(timeout=10)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(f"screenshots: {failure}")
