#!/usr/bin/env python3
"""End-to-end test: runs the real vesmarq under its own Xvfb and uses it as a
person would with xdotool (Return on the intro window, typing in the
parameter fields, the ABX and AA'XX' buttons, the slider, resizing the plot
window, a plot that does not fit and its warning box), and after every step
compares the pixels of a screenshot of the plot with the column heights that
the renderer computes for the same parameters.

usage: user_session.py VESMARQ RENDER_DUMP
"""
import os
import subprocess
import sys
import tempfile
import time

from xdisplay import Failure, start_xvfb

VESMARQ, RENDER_DUMP = sys.argv[1], sys.argv[2]
SCREEN_W, SCREEN_H = 1600, 1000


def run(args, env, check=True):
    result = subprocess.run(args, env=env, capture_output=True, text=True, timeout=60)
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(args)}: {result.stderr.strip()}")
    return result.stdout


class Session:
    def __init__(self, display, tmp):
        # Settings of its own: the user's remembered view must not change
        # what is drawn.
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=tmp)
        self.env.pop("QT_SCALE_FACTOR", None)
        self.tmp = tmp
        self.program = subprocess.Popen([VESMARQ], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True)
        self.params = {"SYSTEM": "AB", "canvaswidth": 800, "canvasheight": 600}

    def xdo(self, *args, check=True):
        return run(["xdotool", *map(str, args)], self.env, check)

    def windows(self, name):
        out = self.xdo("search", "--onlyvisible", "--name", name, check=False)
        return [w for w in out.split() if w]

    def wait_window(self, name, timeout=20.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = self.windows(name)
            if found:
                return found[0]
            if self.program.poll() is not None:
                raise Failure(f"vesmarq ended ({self.program.returncode}) while waiting for {name!r}")
            time.sleep(0.1)
        raise Failure(f"no window {name!r} after {timeout} s")

    def wait_gone(self, name, timeout=10.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not self.windows(name):
                return
            time.sleep(0.1)
        raise Failure(f"window {name!r} still shown")

    def geometry(self, window):
        values = dict(line.split("=") for line in self.xdo("getwindowgeometry", "--shell", window).split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def focus(self, window):
        self.xdo("windowfocus", "--sync", window)

    def click(self, window, x, y):
        wx, wy, _, _ = self.geometry(window)
        self.xdo("mousemove", "--sync", wx + x, wy + y)
        self.xdo("click", "1")

    def type_into(self, window, x, y, text):
        self.click(window, x, y)
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "20", text)

    def screenshot(self):
        png = os.path.join(self.tmp, "screen.png")
        run(["import", "-window", "root", png], self.env)
        raw = subprocess.run(["convert", png, "-colorspace", "Gray", "-depth", "8", "gray:-"], capture_output=True,
                             check=True).stdout
        if len(raw) != SCREEN_W * SCREEN_H:
            raise Failure("unexpected screenshot size")
        return raw

    def expected(self):
        args = [f"{k}={v}" for k, v in self.params.items()]
        out = subprocess.run([RENDER_DUMP, *args], capture_output=True, text=True, check=True).stdout
        tops, warning, baseline = {}, None, None
        for line in out.splitlines():
            parts = line.split()
            if parts[0] == "warning":
                warning = parts[1] == "1"
            elif parts[0] == "baseline":
                baseline = float(parts[1])
            else:
                tops[int(parts[1])] = float(parts[2])
        return tops, warning, baseline

    def check_plot(self, plot, step, timeout=10.0):
        """Every pixel column of the canvas rises to the renderer's computed top.
        A slow machine may not have repainted yet: look again until it matches
        or the time is up."""
        tops, warning, baseline = self.expected()
        if not tops:
            raise Failure(f"{step}: the renderer computes an empty plot; the step tests nothing")
        deadline = time.time() + timeout
        while True:
            time.sleep(0.3)
            bad, columns = self.compare(plot, tops, baseline)
            if not bad:
                break
            if time.time() > deadline:
                raise Failure(f"{step}: {len(bad)} columns differ, first (column, computed top, drawn top): {bad[:5]}")
        print(f"ok: {step}: {len(tops)} columns rise, all {columns} match; warning due: {warning}")
        return warning

    def compare(self, plot, tops, baseline):
        shot = self.screenshot()
        wx, wy, ww, wh = self.geometry(plot)
        cw, ch = self.params["canvaswidth"], self.params["canvasheight"]
        if ww != cw:
            return [("window width", cw, ww)], 0
        cy = wy + wh - ch  # the canvas fills the window below its menu bar
        bad = []
        columns = 0
        for k in range(1, cw):
            x = wx + k
            if x >= SCREEN_W:
                break
            columns += 1
            first_dark = None
            for y in range(0, int(baseline)):
                if shot[(cy + y) * SCREEN_W + x] < 100:
                    first_dark = y
                    break
            top = tops.get(k)
            if top is None or top > baseline - 1:
                ok = first_dark is None or first_dark >= baseline - 2
            else:
                ok = first_dark is not None and abs(first_dark - top) <= 1.0
            if not ok:
                bad.append((k, top, first_dark))
        return bad, columns


# Positions of controls inside the parameter window (centres).
TEXTFIELD1, TEXTFIELD2, TEXTFIELD3, TEXTFIELD4 = (207, 50), (292, 115), (292, 189), (292, 245)
PUSHBUTTON3, PUSHBUTTON4 = (435, 282), (371, 282)
SLIDER1_LEFT_END = (158, 368)


def main():
    xvfb, display = start_xvfb(SCREEN_W, SCREEN_H)
    with tempfile.TemporaryDirectory() as tmp:
        session = Session(display, tmp)
        try:
            intro = session.wait_window("^Vesmarq$")
            session.focus(intro)
            session.xdo("key", "Return")
            plot = session.wait_window("^AB NMR spectrum$")
            params = session.wait_window("^Parameters$")
            session.wait_gone("^Vesmarq$")
            session.check_plot(plot, "AB spectrum of the defaults after Return on the intro window")

            session.focus(params)
            session.type_into(params, *TEXTFIELD1, "1.5")
            session.type_into(params, *TEXTFIELD2, "10")
            session.type_into(params, *TEXTFIELD3, "100")
            session.click(params, *PUSHBUTTON4)
            session.wait_window("^ABX NMR spectrum$")
            session.params.update(SYSTEM="ABX", CSA=1.5, JCOUPLE=10, MHZ=100, JCOUPLEAX=13, JCOUPLEBX=12)
            session.check_plot(plot, "ABX after typing A = 1.5 ppm, J = 10 Hz, 100 MHz")

            session.click(params, *PUSHBUTTON3)
            session.wait_window("^AA'XX' NMR spectrum$")
            session.params.update(SYSTEM="AAXX", JCOUPLEAAPRIME=13, JCOUPLEXXPRIME=13, JCOUPLEAXPRIME=12)
            session.check_plot(plot, "AA'XX'")

            session.click(params, *SLIDER1_LEFT_END)
            session.xdo("key", "End")
            session.params.update(s=100)
            session.check_plot(plot, "line width slider at 100")

            _, _, ww, wh = session.geometry(plot)
            menu = wh - 600
            session.xdo("windowsize", "--sync", plot, 1000, 500 + menu)
            # Keep the parameter window clear of the wider plot.
            session.xdo("windowmove", "--sync", params, 1100, session.geometry(params)[1])
            session.params.update(canvaswidth=1000, canvasheight=500)
            session.check_plot(plot, "plot window resized to 1000 x 500")

            session.focus(params)
            session.type_into(params, *TEXTFIELD4, "2")
            session.xdo("key", "Return")
            box = session.wait_window("^NMR$")
            time.sleep(0.5)
            if len(session.windows("^NMR$")) != 1:
                raise Failure("more than one warning box")
            session.focus(box)
            session.xdo("key", "Return")
            session.wait_gone("^NMR$")
            session.params.update(SPECWIDTH=2)
            if not session.check_plot(plot, "scan width 2 ppm: peaks outside, warning box dismissed"):
                raise Failure("the renderer computes no warning for a plot whose box was shown")
            time.sleep(1.0)
            if session.windows("^NMR$"):
                raise Failure("the warning box came back without a new plot")

            session.focus(plot)
            session.xdo("key", "ctrl+q")
            session.program.wait(timeout=10)
            if session.program.returncode != 0:
                raise Failure(f"vesmarq exited with {session.program.returncode}")
            print("ok: Quit ended the program")
        except Exception as error:
            shot = os.path.join(tempfile.gettempdir(), "vesmarq-e2e-failure.png")
            run(["import", "-window", "root", shot], session.env, check=False)
            print(f"FAILED: {error} (screenshot: {shot})", file=sys.stderr)
            if session.program.poll() is None:
                session.program.kill()
            else:
                print(session.program.stderr.read(), file=sys.stderr)
            return 1
        finally:
            if session.program.poll() is None:
                session.program.kill()
            xvfb.terminate()
            xvfb.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
